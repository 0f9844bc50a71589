// TatataSahur's steps: the cooling's one scoop and its 0.8 s, the brushing's cream alpha by bubbles
// and the rinsing that follows, the handle's moves of the monster, and the spray bonus by answer.
#include <gtest/gtest.h>

#include "content/kit/ScratchLayer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "src/levels/TatataSahur/Step_1/CoolingHeadStep.h"
#include "src/levels/TatataSahur/Step_3/BrushTeethStep.h"
#include "src/levels/TatataSahur/Step_4/ClearCreamsStep.h"
#include "src/levels/TatataSahur/Step_5.5/SpayHandleStep.h"
#include "src/levels/TatataSahur/Step_5.5/Sprayer.h"
#include "src/levels/TatataSahur/Step_5/AddHandleStep.h"
#include "tests/levels/LevelStepsWorld.h"

namespace {

using namespace Pelmora::TatataSahur;
using engine::Vector2;
using engine::Vector3;

class TatataSahurSteps : public level_test::LevelStepsWorld {
protected:
    // The base setup goes first, then the clips are added to its data. They must be there before
    // Play, since the steps in these tests switch to them by name.
    void SetUp() override {
        LevelStepsWorld::SetUp();
        for (const char* name : {"step_2", "idle_2", "step_6", "idle_3", "idle_4", "step_8", "idle_5", "idle_6"})
            data->AddAnimation(name, 2.0f);
        // The two handle clips last 1 s, half as long as the others, which keeps them well inside
        // the bound of 2 that the handle test gives its waits.
        data->AddAnimation("step_10_1", 1.0f);
        data->AddAnimation("step_10_2", 1.0f);
    }
};

// ---- Cooling the head ----

TEST_F(TatataSahurSteps, CoolingTakesOneScoopAndPutsTheFireOutEightTenthsOfASecondAfterTheIceLands) {
    kit().Target("Monster/Head", {0, 4, 0}, {2, 1});
    // Starts inactive at its resting place. The step is what shows it and slides it from x 10 to
    // this x of -2.
    engine::GameObject* bucketGo = kit().Object("Props/Bucket", {-2, -3, 0}, false);
    auto* bucket = bucketGo->AddComponent<Step1::IceBucket>();
    bucket->_spriteView = bucketGo->AddComponent<engine::SpriteRenderer>();
    bucket->_emptySprite = engine::Sprite("empty");
    bucket->_collider = bucketGo->AddComponent<engine::BoxCollider2D>();
    bucket->_collider->size = {1.5f, 1.2f};
    auto* spoonTemplate = kit().Tool<Step1::IceSpoon>("Tools/Spoon", {3, -5, 0});
    spoonTemplate->_iceOnSpoon = kit().Object("Tools/Spoon/Ice", {3, -4.5f, 0}, false);
    auto* step = kit().Step<Step1::CoolingHeadStep>("Cooling");
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    step->_iceBucket = bucket;
    step->_iceSpoon = spoonTemplate;
    step->_charHead = kit().Find<engine::BoxCollider2D>("Monster/Head");
    Play();
    // Objects are looked up by path once the level plays, and the checks go to these rather than
    // to the ones the kit returned while building.
    auto* spoon = Live<Step1::IceSpoon>("Tools/Spoon");
    EXPECT_EQ(Plays(ESound::SFX_Boiling), 1);
    EXPECT_TRUE(audio.plays.back().loop);

    TapItem(0);
    auto* liveBucket = Live<Step1::IceBucket>("Props/Bucket");
    EXPECT_FLOAT_EQ(liveBucket->transform().position().x, 10);  // comes in from world x 10
    EXPECT_FALSE(liveBucket->Collider()->enabled());
    // The bucket is still sliding in when this drop begins. By its end the bucket stands at -2 and
    // its collider is on, which the scoop below needs.
    Drop(*spoon, Vector2{0, 4});  // on the head, empty: nothing
    EXPECT_EQ(Plays(ESound::SFX_Broken), 0);
    EXPECT_EQ(Track0(), "idle");
    EXPECT_FLOAT_EQ(liveBucket->transform().position().x, -2);
    EXPECT_TRUE(liveBucket->Collider()->enabled());

    PickUp(*spoon);
    TipTo(*spoon, {-2, -3});  // one scoop
    EXPECT_TRUE(spoon->IsIceAdded());
    // The first scoop turns the bucket's collider off. That is why moving the tip 0.2 aside and
    // back, with the spoon still held, adds no second scoop and the ice sound stays at one play.
    EXPECT_FALSE(liveBucket->Collider()->enabled());
    TipTo(*spoon, {-1.8f, -3});
    TipTo(*spoon, {-2, -3});
    gestures.Release();
    EXPECT_EQ(Plays(ESound::SFX_Take_Ices), 1);
    // The ice on the spoon and the empty bucket sprite are checked 0.2 s after the release, not at
    // the touch.
    Frames(12);
    EXPECT_TRUE(Live("Tools/Spoon/Ice")->activeSelf());
    EXPECT_EQ(liveBucket->_spriteView->sprite->name, "empty");

    // Taken just before the drop, so the one vibration expected below belongs to the ice landing
    // or the fire going out, not to the scoop.
    const size_t vibrations = Vibrations();
    Drop(*spoon, Vector2{0, 4});
    EXPECT_EQ(Plays(ESound::SFX_Broken), 1);
    EXPECT_EQ(Track0(), "step_2");
    EXPECT_FALSE(spoon->gameObject().activeSelf());
    // The boiling outlasts the landing. Its loop is stopped when the fire goes out, 0.8 s later.
    EXPECT_EQ(Stops(ESound::SFX_Boiling), 0);
    ASSERT_TRUE(world.StepUntil([&] { return Plays(ESound::SFX_Fire_Extinguished) > 0; }, 2));
    // Both times come from the recorded plays, so the gap does not depend on how many frames Drop
    // uses. The tolerance is far smaller than one frame of about 0.0167 s.
    EXPECT_NEAR(TimeOfPlay(ESound::SFX_Fire_Extinguished) - TimeOfPlay(ESound::SFX_Broken), 0.8f, 1e-4);
    EXPECT_EQ(Stops(ESound::SFX_Boiling), 1);
    EXPECT_EQ(Vibrations(), vibrations + 1);
    // Putting the fire out does not complete the step. Completion comes later, with the change to
    // "idle_2".
    EXPECT_EQ(stepEvents, 0);

    ASSERT_TRUE(world.StepUntil([&] { return stepEvents > 0; }, 3));
    EXPECT_EQ(Track0(), "idle_2");
    EXPECT_FALSE(liveBucket->gameObject().activeSelf());  // left to the right
    // Ten units to the right of its resting place: -2 + 10 = 8.
    EXPECT_FLOAT_EQ(liveBucket->transform().position().x, 8);
}

TEST_F(TatataSahurSteps, ReleasingTheLevelWhileTheHeadBoilsStopsTheBoiling) {
    // No bucket, spoon or head is set: the intro alone starts the boiling, which is as much as
    // this test needs.
    auto* step = kit().Step<Step1::CoolingHeadStep>("Cooling");
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    Play();
    ASSERT_EQ(Plays(ESound::SFX_Boiling), 1);
    // The boiling is a loop and would not end by itself, so the release has to stop it. One frame
    // is run for the destruction to take effect before the stop is counted.
    engine::Destroy(level);
    Frames(1);
    EXPECT_EQ(Stops(ESound::SFX_Boiling), 1);
}

// ---- Brushing and rinsing ----

class Teeth : public TatataSahurSteps {
protected:
    static constexpr float kBubbleY = 1;
    // Gives x of -1.5, -0.5, 0.5 and 1.5 for i from 0 to 3. With boxes 0.5 wide this leaves gaps
    // of 0.5, so a tip placed on one spot is clear of the neighbours.
    static Vector2 Spot(int i) { return {-1.5f + static_cast<float>(i), kBubbleY}; }

    // Four bubbles under "Monster/Bubbles" (off), the brush (bar 0) and the flosser (bar 1).
    void Build() {
        kit().Object("Monster/Bubbles", {0, kBubbleY, 0}, false);
        std::vector<engine::Ref<Step3::CreamBubble>> bubbles;
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* go = kit().Object("Monster/Bubbles/B" + std::to_string(i), {Spot(i).x, Spot(i).y, 0});
            auto* bubble = go->AddComponent<Step3::CreamBubble>();
            bubble->_renderer = go->AddComponent<engine::SpriteRenderer>();
            // A bubble starts with its renderer off but its box on: it can be touched by the brush
            // before it can be seen.
            bubble->_renderer->set_enabled(false);
            auto* box = go->AddComponent<engine::BoxCollider2D>();
            box->size = {0.5f, 0.5f};
            bubble->HitBox = box;
            bubbles.emplace_back(bubble);
        }
        auto* brush = kit().Tool<Step3::Toothbrush>("Tools/Brush", {3, -5, 0});
        brush->_isPlayDisappearAnimation = false;
        for (int i = 0; i < 2; ++i)
            brush->_creams.emplace_back(
                kit().Object("Tools/Brush/Cream" + std::to_string(i), {3, -4.5f, 0})->AddComponent<engine::SpriteRenderer>());
        // Brushing is added before rinsing, so it is played first. The item indexes 0 and 1 are
        // the ones the tests pass to TapItem.
        auto* brushing = kit().Step<Step3::BrushTeethStep>("Brushing");
        brushing->_isPlayIntro = true;
        brushing->_itemIndex = 0;
        brushing->_toothbrush = brush;
        brushing->_bubbleContainer = &kit().Find("Monster/Bubbles")->transform();
        brushing->_creamBubbles = bubbles;
        brushing->_tutorial = kit().Hint("Hints/Brush", {0, 1, 0});

        auto* flosser = kit().Tool<Step4::WaterFlosser>("Tools/Flosser", {-3, -5, 0});
        flosser->_isPlayDisappearAnimation = false;
        flosser->_water = kit().Object("Tools/Flosser/Water", {-3, -4.5f, 0}, false);
        auto* rinsing = kit().Step<Step4::ClearCreamsStep>("Rinsing");
        rinsing->_itemIndex = 1;
        rinsing->_waterFlosser = flosser;
        rinsing->_bubbleContainer = brushing->_bubbleContainer;
        // Rinsing gets the same bubbles and container as brushing, because it works on the state
        // that brushing leaves behind: shown bubbles with their boxes off.
        rinsing->_creamBubbles = bubbles;
    }
    Step3::CreamBubble* bubble(int i) const { return Live<Step3::CreamBubble>("Monster/Bubbles/B" + std::to_string(i)); }
    // Reads the first of the brush's two cream sprites, so a change to the second alone would go
    // unnoticed.
    float CreamAlpha() const { return Live<engine::SpriteRenderer>("Tools/Brush/Cream0")->color().a; }
};

TEST_F(Teeth, EachNewBubbleTakesAQuarterOfTheCreamAndTheDropAfterTheLastSendsTheBrushAway) {
    Build();
    Play();
    TapItem(0);
    auto* brush = Live<Step3::Toothbrush>("Tools/Brush");
    EXPECT_TRUE(Live("Monster/Bubbles")->activeSelf());
    // The hint is expected once the brush has arrived and can be used, so the wait has to come
    // before that check.
    WaitForTool(*brush);
    EXPECT_TRUE(Live("Hints/Brush")->activeSelf());

    PickUp(*brush);
    EXPECT_EQ(Track0(), "step_6");
    EXPECT_FALSE(Live("Hints/Brush")->activeSelf());
    const size_t vibrations = Vibrations();
    TipTo(*brush, Spot(0));
    EXPECT_TRUE(bubble(0)->IsShow());
    // A shown bubble loses its hit box, which keeps it from being counted twice. With four bubbles
    // each takes 1/4 of the alpha, so the first leaves 0.75.
    EXPECT_FALSE(bubble(0)->HitBox->enabled());
    EXPECT_NEAR(CreamAlpha(), 0.75f, 1e-5);
    EXPECT_EQ(Vibrations(), vibrations + 1);
    EXPECT_EQ(Plays(ESound::SFX_Brush_Teeth), 1);
    // Tells the test's audio that the brushing sound is still running. The next new bubble must
    // then leave it alone instead of starting it again.
    audio.playing.insert(ESound::SFX_Brush_Teeth);

    // Spot 0 moved by 0.1 is x -1.4, still within the bubble's box from -1.75 to -1.25. The touch
    // is ignored because the bubble is already shown, not because it misses.
    TipTo(*brush, Spot(0) + Vector2{0.1f, 0});  // a shown bubble again: nothing changes
    TipTo(*brush, Spot(1));
    EXPECT_NEAR(CreamAlpha(), 0.5f, 1e-5);
    EXPECT_EQ(Vibrations(), vibrations + 2);
    EXPECT_EQ(Plays(ESound::SFX_Brush_Teeth), 1);  // still playing: not restarted
    // A release with bubbles left only pauses the work: the idle changes, the step stays open and
    // the brush can be picked up again.
    gestures.Release();
    EXPECT_EQ(Track0(), "idle_3");  // two left: the brush goes home
    WaitForTool(*brush);
    EXPECT_FLOAT_EQ(brush->transform().position().x, 3);

    PickUp(*brush);
    TipTo(*brush, Spot(2));
    TipTo(*brush, Spot(3));
    // 1 - 4 × 0.25 = 0. Even with the cream used up, the step waits for the brush to be let go
    // before it completes.
    EXPECT_NEAR(CreamAlpha(), 0.0f, 1e-5);
    EXPECT_EQ(stepEvents, 0);
    gestures.Release();
    EXPECT_EQ(Track0(), "idle_4");
    EXPECT_EQ(stepEvents, 1);  // at once
    EXPECT_FALSE(brush->enabled());
    // The brush leaves from wherever it was dropped, so the slide of 10 to the left is measured
    // from here and not from its home at x 3.
    const float droppedAt = brush->transform().position().x;
    Frames(31);
    EXPECT_NEAR(brush->transform().position().x, droppedAt - 10, 1e-4);
}

TEST_F(Teeth, RinsingSwitchesTheShownBubblesBackOnAndCompletesOnceTheFlosserHasSlidOutToTheRight) {
    Build();
    Play();
    TapItem(0);
    auto* brush = Live<Step3::Toothbrush>("Tools/Brush");
    PickUp(*brush);
    // One stroke over the four bubbles and one release finish the brushing, which the rinsing
    // needs before its item can be tapped.
    for (int i = 0; i < 4; ++i) TipTo(*brush, Spot(i));
    gestures.Release();
    ASSERT_EQ(stepEvents, 1);

    TapItem(1);
    // Brushing switched these boxes off one by one. Without them back on, the flosser would have
    // nothing to hit.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(bubble(i)->HitBox->enabled());
    auto* flosser = Live<Step4::WaterFlosser>("Tools/Flosser");
    PickUp(*flosser);
    EXPECT_EQ(Track0(), "step_8");
    EXPECT_TRUE(Live("Tools/Flosser/Water")->activeSelf());
    EXPECT_EQ(Plays(ESound::SFX_Machine), 1);
    TipTo(*flosser, Spot(0));
    TipTo(*flosser, Spot(1));
    gestures.Release();
    EXPECT_EQ(Track0(), "idle_4");
    EXPECT_FALSE(Live("Tools/Flosser/Water")->activeSelf());
    EXPECT_EQ(Stops(ESound::SFX_Machine), 1);
    // A rinsed bubble shrinks away, and its scale has reached 0 after 0.2 s. The one event counted
    // below is still the brushing's, as two bubbles are left.
    Frames(12);
    EXPECT_TRUE(bubble(0)->IsClean());
    EXPECT_FLOAT_EQ(bubble(0)->transform().localScale().x, 0);
    EXPECT_FALSE(bubble(2)->IsClean());
    EXPECT_EQ(stepEvents, 1);

    PickUp(*flosser);
    TipTo(*flosser, Spot(2));
    TipTo(*flosser, Spot(3));
    gestures.Release();
    // The drop after the last bubble hides the container and disables the flosser at once, but
    // completion waits for the slide: 29 frames are 0.483 s, the 30th makes 0.5 s.
    EXPECT_FALSE(Live("Monster/Bubbles")->activeSelf());
    EXPECT_FALSE(flosser->enabled());
    const float droppedAt = flosser->transform().position().x;
    Frames(29);
    EXPECT_EQ(stepEvents, 1);
    Frames(1);  // 0.5 s: out to the right
    EXPECT_EQ(stepEvents, 2);
    EXPECT_NEAR(flosser->transform().position().x, droppedAt + 10, 1e-4);
}

// ---- The handle ----

TEST_F(TatataSahurSteps, TheHandleStepMovesTheMonsterAsideAndBackToWhereItStarted) {
    // The monster's handle target starts hidden and is expected to be active only in the second
    // half, after the pliers have taken the trophy's handle.
    kit().Target("Monster/Handle", {1.4f, 5, 0}, {0.8f, 0.8f})->gameObject().SetActive(false);
    kit().Object("Props/Trophy", {2.5f, -1.5f, 0}, false);
    kit().Target("Props/Trophy/Handle", {2.5f, -0.5f, 0}, {0.8f, 0.6f});
    kit().Object("Props/Step2", {-0.5f, -5, 0});
    auto* pliers = kit().Tool<Step5::Pliers>("Tools/Pliers", {3, -5, 0});
    pliers->_isPlayAppearAnimation = false;
    pliers->_isPlayDisappearAnimation = false;
    pliers->_normalState = kit().Object("Tools/Pliers/Normal", {3, -5, 0});
    pliers->_holdingHandleState = kit().Object("Tools/Pliers/Holding", {3, -5, 0}, false);
    auto* step = kit().Step<Step5::AddHandleStep>("Handle");
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    step->_pliers = pliers;
    step->_trophy = kit().Find("Props/Trophy");
    step->_trophyCollider = kit().Find<engine::Collider2D>("Props/Trophy/Handle");
    // The pliers' second place, x -0.5. From there they move 4 to the right together with the
    // monster's partial return from -6.5 to -2.5, and so end at 3.5.
    step->_pliersStep2Pos = &kit().Find("Props/Step2")->transform();
    step->_monsterHandleCollider = kit().Find<engine::Collider2D>("Monster/Handle");
    step->_tutorial1 = kit().Hint("Hints/Trophy", {2.5f, -0.5f, 0});
    step->_tutorial2 = kit().Hint("Hints/Handle", {0, 5, 0});
    Play();
    auto* live = Live<Step5::Pliers>("Tools/Pliers");
    // The monster's moves are checked as offsets from this x, so the test does not depend on where
    // the kit puts it.
    const float startX = MonsterX();

    TapItem(0);
    // 17 frames are 0.283 s, with the pliers still hidden. The 18th completes 0.3 s and the
    // monster's move aside.
    Frames(17);
    EXPECT_FALSE(live->gameObject().activeSelf());
    Frames(1);  // 0.3 s: aside, and the pliers and the trophy come in
    EXPECT_NEAR(MonsterX(), startX - 6.5f, 1e-4);
    EXPECT_TRUE(live->gameObject().activeSelf());
    EXPECT_FALSE(live->dragHandler()->enabled());
    // The trophy enters 2.5 to the right of its place and slides from 5 to 2.5. Dragging stays off
    // until the slide is over, so the pliers cannot be taken on their way in.
    EXPECT_FLOAT_EQ(Live("Props/Trophy")->transform().position().x, 5);
    Frames(31);
    EXPECT_TRUE(live->dragHandler()->enabled());
    EXPECT_TRUE(Live("Hints/Trophy")->activeSelf());
    EXPECT_NEAR(live->transform().position().x, 3, 1e-4);  // slid in once, to its place
    EXPECT_NEAR(Live("Props/Trophy")->transform().position().x, 2.5f, 1e-4);

    const size_t vibrations = Vibrations();
    Drop(*live, *step->_trophyCollider);
    EXPECT_EQ(Track0(), "step_10_1");
    EXPECT_EQ(Plays(ESound::SFX_Drag_Out), 1);
    EXPECT_EQ(Vibrations(), vibrations + 1);
    EXPECT_FALSE(live->gameObject().activeSelf());
    EXPECT_FALSE(Live("Props/Trophy")->activeSelf());
    // activeSelf is the object's own flag, so the holding state can already be on while the pliers
    // above it are inactive.
    EXPECT_TRUE(Live("Tools/Pliers/Holding")->activeSelf());
    // The pliers come back when the 1 s clip "step_10_1" has given way to "idle_4". They are not
    // draggable yet, because the move to x 3.5 is still ahead.
    ASSERT_TRUE(world.StepUntil([&] { return live->gameObject().activeSelf(); }, 2));
    EXPECT_EQ(Track0(), "idle_4");
    EXPECT_NEAR(live->transform().position().x, -0.5f, 1e-4);  // back at its second place
    EXPECT_FALSE(live->dragHandler()->enabled());
    Frames(31);
    EXPECT_NEAR(MonsterX(), startX - 2.5f, 1e-4);
    EXPECT_NEAR(live->transform().position().x, 3.5f, 1e-4);
    EXPECT_TRUE(live->dragHandler()->enabled());
    EXPECT_TRUE(Live("Monster/Handle")->activeSelf());
    EXPECT_TRUE(Live("Hints/Handle")->activeSelf());

    Drop(*live, Vector2{live->transform().position().x, 0});  // a miss: home again, where it was moved to
    WaitForTool(*live);
    EXPECT_NEAR(live->transform().position().x, 3.5f, 1e-4);
    // The handle hangs under the monster, which now stands 2.5 aside, so its place is read live:
    // the x of 1.4 it was built with no longer holds.
    Drop(*live, Live("Monster/Handle")->transform().position().xy());
    EXPECT_EQ(Track0(), "step_10_2");
    EXPECT_EQ(Plays(ESound::SFX_Drop_2), 1);
    ASSERT_TRUE(world.StepUntil([&] { return stepEvents > 0; }, 2));
    EXPECT_EQ(Track0(), "idle_5");
    // The way back to the start is checked half a second after the completion event, when the move
    // has had time to end.
    Frames(31);
    EXPECT_NEAR(MonsterX(), startX, 1e-4);
}

// ---- The spray bonus ----

class Spray : public TatataSahurSteps, public ::testing::WithParamInterface<bool> {};

TEST_P(Spray, EitherAnswerShiftsTheMonsterAsideAndSendsItBackToXZeroAsTheStepCompletes) {
    const bool watch = GetParam();
    // Starting at x 1 tells the two possible returns apart: the step must send the monster to 0,
    // not back to where it stood.
    kit().monster()->transform().set_position({1, 2, 0});
    content::BuildScratchLayer(world, kit().monster()->transform(), "Paint", {0, 3, 0}, {1.2f, 1.2f},
                               scratch::ScratchMode::Restore, 0.95f);
    auto* sprayer = kit().Tool<Step5::Sprayer>("Tools/Sprayer", {3, -5, 0});
    sprayer->_isPlayDisappearAnimation = false;
    sprayer->_smoke = kit().Object("Tools/Sprayer/Smoke", {3, -4.5f, 0}, false);
    auto* step = kit().Step<Step5::SpayHandleStep>("Spray");
    step->_isPlayIntro = true;
    step->_adsPanel = kit().AdPanel();
    step->_sprayer = sprayer;
    step->_handleSpray = kit().Find<Pelmora::ScratchHandler>("Monster/Paint");
    step->_tutorials = {kit().Hint("Hints/Sprayer", {0, 5, 0})};
    Play();
    auto* live = Live<Step5::SpayHandleStep>("Steps/Spray");
    auto* liveSprayer = Live<Step5::Sprayer>("Tools/Sprayer");
    // 200 frames, about 3.3 s. The tap has to come after them, since the button it aims at must be
    // on screen by then.
    Frames(31 + 121 + 48);  // the panel is up with its close button
    TapUI(watch ? "Canvas/AdPanel/Watch" : "Canvas/AdPanel/Decline");
    EXPECT_EQ(live->IsWatchedAds(), watch);

    // Declining completes the step with the tap itself: the paint and the sprayer are put away,
    // and there is nothing to spray.
    if (!watch) {
        EXPECT_EQ(Track0(), "idle_5");
        EXPECT_EQ(stepEvents, 1);
        EXPECT_FALSE(Live("Monster/Paint")->activeSelf());
        EXPECT_FALSE(liveSprayer->gameObject().activeSelf());
    } else {
        // The shift takes 0.3 s and is relative: 1 - 3 = -2.
        Frames(18);
        EXPECT_NEAR(MonsterX(), -2, 1e-4);  // 3 to the left
        PickUp(*liveSprayer);
        EXPECT_TRUE(Live("Tools/Sprayer/Smoke")->activeSelf());
        EXPECT_EQ(Plays(ESound::SFX_Spray), 1);
        // Read after the shift, because the paint hangs under the monster and has moved with it.
        const Vector2 paint = Live("Monster/Paint")->transform().position().xy();
        TipTo(*liveSprayer, paint + Vector2{2, 0});  // beside the handle: not clean yet
        gestures.Release();
        EXPECT_EQ(Stops(ESound::SFX_Spray), 1);
        EXPECT_FALSE(live->_handleSpray->IsClean());
        EXPECT_EQ(stepEvents, 0);
        // Letting go with the paint unfinished stops the sound but keeps the step open, so the
        // sprayer can be taken up again.
        PickUp(*liveSprayer);
        TipTo(*liveSprayer, paint);  // one stamp of the size-2 brush covers it
        EXPECT_TRUE(live->_handleSpray->IsClean());
        // Clean paint alone does not end the step. The release disables the sprayer and starts the
        // 0.5 s slide that completion waits for.
        gestures.Release();
        EXPECT_FALSE(liveSprayer->enabled());
        Frames(29);
        EXPECT_EQ(stepEvents, 0);
        Frames(1);  // 0.5 s: slid out, then the idle and the completion
        EXPECT_EQ(Track0(), "idle_6");
        EXPECT_EQ(stepEvents, 1);
        EXPECT_FALSE(Live("Monster/Paint")->activeSelf());
    }
    // Shared by both answers: after 19 frames, just over 0.3 s, the monster has reached 0, from -2
    // if watched.
    Frames(19);
    EXPECT_NEAR(MonsterX(), 0, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Answers, Spray, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Watched" : "Declined"; });

}  // namespace

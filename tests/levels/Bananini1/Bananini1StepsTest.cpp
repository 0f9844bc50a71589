// Bananini1's steps: the sling shot released before and after its 2 s, the blade's crane moves,
// the cream jar that brings the brush, the makeup layers swapped in, the last 7.2 s, and the done
// animation that the final step keeps.
#include "content/kit/ScratchLayer.h"
#include "src/levels/Bananini1/ExtMakeupStep.h"
#include "src/levels/Bananini1/LastStep.h"
#include "src/levels/Bananini1/PutCreamStep.h"
#include "src/levels/Bananini1/PutItemThenDone.h"
#include "src/levels/Bananini1/RemoveBladeStep.h"
#include "src/levels/Bananini1/SlingShotStep.h"
#include "src/levels/Karkerkur/MakeupScratchCardStep.h"
#include "src/steps/Common/ClickHandler.h"
#include "src/steps/Common/HoldObject.h"
#include "tests/levels/LevelWorld.h"

namespace level_test {
namespace {

using engine::Vector2;
using engine::Vector3;
namespace B1 = Pelmora::Bananini1;

// The shot (3 s) raises "sound" at `soundAt`; holding is done at the screen's centre.
class SlingShotTest : public LevelWorld {
protected:
    // A function and not SetUp, because the tests differ in when "sound" comes: 2.5 s is after the
    // 2 s hold has been earned, 1 s is before. Each test calls it first and gets the sling aimed
    // and waiting for a hold.
    void Build(float soundAt) {
        data->AddAnimation("move", 0.5f);
        data->AddAnimation("aim", 1.0f);
        data->AddAnimation("shot", 3.0f).AddEvent(soundAt, "sound");
        data->AddAnimation("after", 1.0f);
        auto* sling = kit().Step<B1::Step2::SlingShotStep>("Sling");  // bar 0, intro
        sling->_isPlayIntro = true;
        sling->_itemIndex = 0;
        // This object hears the hold and the release. The step switches it off when "sound"
        // arrives, and from then on releases go unnoticed.
        sling->_holdToAction = kit().Object("Hold")->AddComponent<Pelmora::HoldObject>();
        sling->_goTutorial = kit().Object("Hints/Sling", {});
        sling->_slingShotMoveAnimation = "move";
        sling->_idleBeforeAnimation = "aim";
        sling->_slingShotAnimation = "shot";
        sling->_idleAfterAnimation = "after";
        sling->_soundHoldSlingShot = "SFX_Stretch";
        sling->_soundHit = "SFX_Impact_Body";
        kit().Step<road_test::ProbeStep>("Next");
        Play();
        EXPECT_FALSE(Active("Hints/Sling"));  // off from the creation
        ArriveAtBar(0);  // "move" has ended
        EXPECT_EQ(Track0(), "aim");
        EXPECT_TRUE(Active("Hints/Sling"));
        // Forgets what was played on the way here, so that the tests count only the sounds of the
        // holds.
        audio.plays.clear();
    }
    // The point is in screen pixels, unlike the world points given to Tap and Press elsewhere.
    void HoldFor(float seconds) { gestures.HoldScreen({540, 960}, seconds); }
    size_t Hits() const {
        const std::vector<std::string> played = audio.PlayedNames();
        return static_cast<size_t>(std::count(played.begin(), played.end(), "SFX_Impact_Body"));
    }
};

TEST_F(SlingShotTest, LetGoAtOnePointNineTheShotIsCancelledAndTheNextPressStartsBothTwoSecondsAfresh) {
    Build(2.5f);
    // The hit is due at 2 s, so this release comes 0.1 s before it, while the hit sound is still
    // pending.
    HoldFor(1.9f);
    EXPECT_FALSE(Active("Hints/Sling"));
    EXPECT_EQ(audio.stops.back(), ESound::SFX_Stretch);
    EXPECT_EQ(Track0(), "aim");
    // Takes the clock to about 2.9 s after the first press, well past the moment when a hit left
    // pending would have sounded.
    Frames(60);
    EXPECT_EQ(Hits(), 0u);  // the hit sound was cancelled

    gestures.PressScreen({540, 960});
    // Had the first 1.9 s been carried over, the hit would have come after 0.1 s of this hold; its
    // absence here shows that the count began again from 0.
    Frames(100);  // 1.7 s into the second hold: still within its own 2 s
    EXPECT_EQ(Hits(), 0u);
    EXPECT_FALSE(Live<B1::Step2::SlingShotStep>("Steps/Sling")->IsDoneStep());
    // 100 + 20 frames are the full 2 s of this hold, which brings the hit and marks the step done
    // together.
    Frames(20);
    EXPECT_EQ(Hits(), 1u);
    EXPECT_TRUE(Live<B1::Step2::SlingShotStep>("Steps/Sling")->IsDoneStep());
    gestures.Release();
}

TEST_F(SlingShotTest, LetGoAtTwoPointOneTheShotGoesOnAndTheStepCompletesAtItsEnd) {
    Build(2.5f);
    HoldFor(2.1f);
    EXPECT_EQ(Hits(), 1u);
    EXPECT_EQ(Track0(), "shot");
    // Counted after the hit, so the one vibration added below belongs to "sound" alone.
    const size_t vibrations = device.Vibrations().size();
    // "sound" at 2.5 s is about 0.4 s after the release, and the 3 s shot ends half a second
    // later, so each of the two waits fits in its 1 s limit.
    ASSERT_TRUE(gestures.WaitUntil([&] { return !Active("Hold"); }, 1));  // "sound": the detector goes off
    EXPECT_EQ(device.Vibrations().size(), vibrations + 1);
    EXPECT_EQ(device.Vibrations().back(), 150);
    ASSERT_TRUE(gestures.WaitUntil([&] { return stepEvents == 1; }, 1));
    EXPECT_EQ(Track0(), "after");
}

TEST_F(SlingShotTest, ASoundBeforeTwoSecondsLeavesReleasesUnheardAndTheHitStillComesAtTwo) {
    Build(1.0f);
    // "sound" at 1 s has already switched the detector off when the finger lifts at 1.5 s, so the
    // release can't cancel the shot.
    HoldFor(1.5f);
    EXPECT_FALSE(Active("Hold"));
    EXPECT_EQ(Track0(), "shot");  // the release was not heard
    EXPECT_EQ(Hits(), 0u);
    // 1.5 s and 31 frames make just over 2 s: the hit keeps its own time and does not need the
    // finger to be down.
    Frames(31);
    EXPECT_EQ(Hits(), 1u);
}

TEST_F(LevelWorld, TheBladeIsRemovedWithTheMonsterAtXFourAndTheMonsterEndsAtXZero) {
    for (const char* a : {"crane", "crane_idle", "remove", "after"}) data->AddAnimation(a, 1.0f);
    auto* blade = kit().Step<B1::Step1::RemoveBladeStep>("Blade");  // bar 0, intro
    blade->_isPlayIntro = true;
    blade->_itemIndex = 0;
    blade->_craneAnimation = "crane";
    blade->_idleAnimation = "crane_idle";
    blade->_removeBladeAnimation = "remove";
    blade->_idleAfterAnimation = "after";
    engine::GameObject* button = kit().Object("Button", {-3, -4, 0}, false);
    button->AddComponent<engine::BoxCollider2D>();
    blade->_buttonObject = button->AddComponent<Pelmora::ClickHandler>();
    kit().Step<road_test::ProbeStep>("Next");
    // The monster starts at x -1.5, which is neither of the step's two places. The test can so
    // tell that it goes to x 4 and then to x 0, and not back to where it began; y stays at 2.
    kit().monster()->transform().set_position({-1.5f, 2, 0});
    Play();
    ArriveAtBar(0);
    EXPECT_EQ(PositionOf("Monster"), Vector3(4, 2, 0));
    EXPECT_EQ(Track0(), "crane");
    Frames(60);
    EXPECT_EQ(Track0(), "crane_idle");
    gestures.Tap({-3, -4});
    EXPECT_EQ(Track0(), "remove");
    EXPECT_FALSE(Active("Button"));
    const auto& plays = audio.plays;
    // Guards the index below: with fewer than two entries, the unsigned size() - 2 would wrap
    // round to a huge number.
    ASSERT_GE(plays.size(), 2u);
    // Both sounds are requested at the tap and carry their delays with them, so they can be
    // checked at once without waiting for them to be heard.
    EXPECT_EQ(plays[plays.size() - 2].delay, 0.8f);  // SFX_Drop_2
    EXPECT_EQ(plays.back().delay, 0.5f);             // SFX_Claw_Move
    // 1.5 s covers the 1 s removal and leaves half a second for the monster's way back to x 0.
    Frames(90);
    EXPECT_EQ(Track0(), "after");
    EXPECT_EQ(PositionOf("Monster"), Vector3(0, 2, 0));
    EXPECT_EQ(stepEvents, 1);
}

// The jar plays, the spatula swings in, then the brush comes for the cream layer.
class PutCreamTest : public LevelWorld, public ::testing::WithParamInterface<bool> {};

// The parameter is the step's own bar flag. Both values go through the same body with the same
// expectations, which is what shows that the flag makes no difference.
TEST_P(PutCreamTest, AfterTheJarAndTheSwingTheBrushAndTheLayerComeWhateverTheBarFlagSays) {
    data->AddAnimation("rub", 1.0f);
    data->AddAnimation("creamed", 1.0f);
    // The jar has a skeleton of its own, so "scoop" is registered there and not in the monster's
    // data, and it plays without touching track 0 of the monster.
    auto jarData = std::make_shared<spine::SkeletonData>("jar");
    jarData->AddAnimation("scoop", 1.0f);
    auto* cream = kit().Step<B1::Step3::PutCreamStep>("Cream");  // bar 0, intro
    cream->_isPlayIntro = true;
    cream->_itemIndex = 0;
    cream->_isShowItemBarWhenStart = GetParam();
    engine::GameObject* jar = kit().Object("Jar", {-3, -5, 0});
    cream->_creamSpine = jar->AddComponent<spine::SkeletonAnimation>();
    cream->_creamSpine->skeletonDataAsset = jarData;
    cream->_creamAnim = "scoop";
    cream->_tfCreamToolAnim = &kit().Object("Spatula", {-3, -4, 0})->transform();
    cream->_endAnim = "creamed";
    cream->_scratchingAnimation = "rub";
    cream->_brushSize = 2;
    cream->_draggableItem = kit().Tool("Tools/Brush", {3, -6, 0});
    // The layer is placed relative to the monster, so (0, -1) under a monster at y 2 is the world
    // point (0, 1), where the brush is held below.
    cream->_scratchHandlers = {content::BuildScratchLayer(world, kit().monster()->transform(), "Cream", {0, -1, 0}, {0.6f, 0.4f},
                                                          scratch::ScratchMode::Restore)
                                   ->GetComponent<Pelmora::ScratchHandler>()};
    cream->_tutorialObjects = {kit().Hint("Hints/Brush", {3, -5, 0})};
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    // The jar, the spatula and the cream layer are all created active; the step has to hide them
    // before its first use of each.
    EXPECT_FALSE(Active("Jar"));
    EXPECT_FALSE(Active("Spatula"));
    EXPECT_FALSE(Active("Monster/Cream"));
    Frames(181);
    TapItem(0);  // the bar is there either way
    EXPECT_TRUE(Active("Jar"));
    EXPECT_EQ(audio.plays.back().sound, ESound::SFX_FaceCream);
    // The delay is only recorded, so the sound is in the list straight after the tap, 1.2 s before
    // it would be heard.
    EXPECT_EQ(audio.plays.back().delay, 1.2f);
    Frames(61);  // "scoop" ends: the spatula swings by -170 degrees in 0.5 s
    EXPECT_FALSE(Active("Jar"));
    EXPECT_TRUE(Active("Spatula"));
    Frames(30);
    EXPECT_FALSE(Active("Spatula"));
    EXPECT_TRUE(Active("Tools/Brush"));
    EXPECT_TRUE(Active("Monster/Cream"));
    // Gives the brush half a second and a frame before it is taken in hand.
    Frames(31);
    HoldTipAt("Tools/Brush", {0, 1}, 6);
    Frames(2);
    Let();
    // Asserted before the last wait, since an unfinished layer would leave the step waiting and
    // make the checks below fail for a less obvious reason.
    ASSERT_TRUE(Live<Pelmora::ScratchHandler>("Monster/Cream")->IsClean());
    Frames(31);
    EXPECT_EQ(stepEvents, 1);
    EXPECT_EQ(Track0(), "creamed");
}

INSTANTIATE_TEST_SUITE_P(BarFlag, PutCreamTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithTheBar" : "WithoutTheBar"; });

struct LastStepCase {
    const char* sound;
    bool plays;
};

class LastStepTest : public LevelWorld, public ::testing::WithParamInterface<LastStepCase> {};

TEST_P(LastStepTest, TheFinalLoopsWithItsSoundForSevenPointTwoSecondsThenTheStepCompletes) {
    // The step is never told an animation name in this test; "final" is the one it plays by
    // itself.
    data->AddAnimation("final", 1.0f);
    auto* last = kit().Step<B1::LastStep>("Last");
    last->_isPlayIntro = true;
    last->_soundName = GetParam().sound;
    Play();
    EXPECT_EQ(Track0(), "final");
    EXPECT_EQ(audio.PlayedNames().size(), GetParam().plays ? 1u : 0u);
    // 7.2 s at 60 frames a second are 432 frames, so after 431 the step must still be running. The
    // animation lasts only 1 s and has to loop to fill that time.
    Frames(431);
    EXPECT_EQ(stepEvents, 0);
    Frames(1);  // 7.2 s
    EXPECT_EQ(stepEvents, 1);
    EXPECT_EQ(Track0(), "final");
    // A stop is expected only where a sound was started; a name that plays nothing must leave no
    // stop behind either.
    EXPECT_EQ(audio.stops.size(), GetParam().plays ? 1u : 0u);
}

// Two of the cases play nothing and would share the name "None", and test names must be unique, so
// the index is added: Named0, None1, None2.
INSTANTIATE_TEST_SUITE_P(Sounds, LastStepTest,
                         ::testing::Values(LastStepCase{"SFX_Win", true}, LastStepCase{"", false},
                                           LastStepCase{"NoSuchSound", false}),
                         [](const auto& info) { return std::string(info.param.plays ? "Named" : "None") + std::to_string(info.index); });

TEST_F(LevelWorld, PutItemThenDoneLeavesTheLastStepsFinalInPlace) {
    data->AddAnimation("put", 1.0f).AddEvent(0.5f, "sound");
    data->AddAnimation("done", 1.0f);
    data->AddAnimation("final", 1.0f);
    auto* put = kit().Step<B1::PutItemThenDone>("Put");
    put->_isPlayIntro = true;
    put->_isShowItemBarWhenStart = false;
    put->_animPutItem = "put";
    put->_animDone = "done";
    put->_soundWhenAnim = "SFX_Fairy";
    // Follows directly, so the end of "put" is also the moment when "final" takes track 0. This is
    // where the first step's "done" could overwrite it.
    kit().Step<B1::LastStep>("Last");
    Play();
    EXPECT_EQ(Track0(), "put");
    EXPECT_EQ(audio.PlayedNames().back(), "SFX_Fairy");
    Frames(31);
    const std::vector<std::string> played = audio.PlayedNames();
    // Counted after 31 frames, just past the event at 0.5 s: it clicks exactly once.
    EXPECT_EQ(std::count(played.begin(), played.end(), "SFX_Click"), 1);  // "sound"
    Frames(30);
    // 61 frames have completed the first step only; the last one needs its 7.2 s.
    EXPECT_EQ(stepEvents, 1);
    EXPECT_EQ(audio.stops.front(), ESound::SFX_Fairy);
    EXPECT_EQ(Track0(), "final");
    // One more second, the length of "done", to catch an animation that arrives late or was queued
    // behind "final".
    Frames(60);
    EXPECT_EQ(Track0(), "final");
}

TEST_F(LevelWorld, ExtMakeupShowsItsLayersAndHidesTheOlderLookAsTheMakeupStarts) {
    auto* makeup = kit().Step<Pelmora::Karkerkur::MakeupScratchCardStep>("Makeup");
    makeup->_isPlayIntro = true;
    // This component sits on an object of its own, outside the row of steps, and acts when the
    // makeup step it refers to starts.
    auto* ext = kit().Object("Looks")->AddComponent<Pelmora::ExtMakeupStep>();
    ext->_makeupScratchCardStep = makeup;
    // The new layers begin hidden and the older look begins visible, so each of the three checks
    // below sees a real change.
    ext->_scratchHandlers = {kit().Object("Monster/Blush", {}, false), kit().Object("Monster/Lips", {}, false)};
    ext->_olderScratch = kit().Object("Monster/Cream");
    // The makeup step is the first one, so it starts here. No frame is run before the checks: the
    // swap happens within the start itself.
    Play();
    EXPECT_TRUE(Active("Monster/Blush"));
    EXPECT_TRUE(Active("Monster/Lips"));
    EXPECT_FALSE(Active("Monster/Cream"));
}

}  // namespace
}  // namespace level_test

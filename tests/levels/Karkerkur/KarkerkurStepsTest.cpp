// Karkerkur's steps: the hold released before and after its duration, the eyes that grow under
// the lifter one at a time, and the cushion box that opens, hands out the puff and closes.
#include "content/kit/ScratchLayer.h"
#include "src/levels/Karkerkur/DragAndDetectHitPoint.h"
#include "src/levels/Karkerkur/Eye.h"
#include "src/levels/Karkerkur/HoldStep.h"
#include "src/levels/Karkerkur/MakeupScratchCardStep.h"
#include "src/levels/Minion/PreMoveInStep.h"
#include "src/steps/Common/ClickHandler.h"
#include "src/steps/Template/AskForAdsStep.h"
#include "tests/levels/LevelWorld.h"

namespace level_test {
namespace {

using engine::Vector2;
using engine::Vector3;
namespace K = Pelmora::Karkerkur;

// Exercises three steps with one fixture apiece: a hold with a time limit, two eyes grown by a
// tool, and a cushion box that lends out a puff. The fixtures register clips and wire the step,
// then start play and bring the level to the point where the step can be used, so the tests begin
// with the player's first action. Progress is followed through track 0, object positions and
// recorded sounds, and stepEvents counts completions over the whole level, including those of the
// steps that come before. The hold fixture below does all its preparation in SetUp, while the
// other two use a builder with an option.
class HoldStepTest : public LevelWorld {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        data->AddAnimation("idle_1_1", 0.5f);
        data->AddAnimation("idle_1_2", 1.0f);
        // Twice as long as the 1.5 s hold, so a locked hold still has 1.5 s of clip to play, with
        // the sound event 1 s after the lock.
        data->AddAnimation("step_2", 3.0f).AddEvent(2.5f, "sound1");
        data->AddAnimation("idle_2", 1.0f);
        auto* step = kit().Step<K::HoldStep>("Hold");  // bar 0, intro
        step->_isPlayIntro = true;
        step->_itemIndex = 0;
        step->_duration = 1.5f;
        engine::GameObject* area = &kit().Target("Monster/Belly", {0, 0, 0}, {2, 2})->gameObject();
        step->_holdObject = area->AddComponent<Pelmora::ClickHandler>();
        step->_tutorialObjects = {kit().Hint("Hints/Belly", {0, 0, 0})};
        kit().Step<road_test::ProbeStep>("Next");
        Play();
        ArriveAtBar(0);  // "idle_1_1" has ended: the belly is armed
    }
    K::HoldStep* hold() const { return Live<K::HoldStep>("Steps/Hold"); }
    // Counts by name over the whole run and is not reset between presses, so a second press is
    // expected to give 2.
    size_t Plays(const std::string& sound) const {
        const std::vector<std::string> played = audio.PlayedNames();
        return static_cast<size_t>(std::count(played.begin(), played.end(), sound));
    }
    size_t Stops(ESound sound) const { return static_cast<size_t>(std::count(audio.stops.begin(), audio.stops.end(), sound)); }
};

TEST_F(HoldStepTest, ReleasedBeforeItsDurationTheHoldResetsAndTheNextPressStartsStepTwoAfresh) {
    EXPECT_EQ(Track0(), "idle_1_2");
    EXPECT_TRUE(Active("Hints/Belly"));
    gestures.Press({0, 0});
    EXPECT_EQ(Track0(), "step_2");
    EXPECT_FALSE(Active("Hints/Belly"));
    EXPECT_TRUE(audio.plays.back().loop);
    // 1.5 s less 60 frames leaves 0.5 s; the tolerance of 0.02 is a little over one frame.
    Frames(60);  // 1 s of the 1.5
    EXPECT_NEAR(hold()->HoldTimeLeft(), 0.5f, 0.02f);
    gestures.Release();
    EXPECT_EQ(Stops(ESound::SFX_Stretch), 1u);
    EXPECT_EQ(Track0(), "idle_1_2");
    // The time goes back to the full 1.5 s: an early release loses what was held instead of
    // pausing it.
    EXPECT_FLOAT_EQ(hold()->HoldTimeLeft(), 1.5f);

    gestures.Press({0, 0});
    // A bare pointer to an entry that the animation state owns, so it is used at once, before more
    // frames or gestures can replace the entry.
    auto* entry = monster()->AnimationState().GetCurrent(0).get();
    EXPECT_EQ(entry->Animation().Name(), "step_2");
    EXPECT_NEAR(entry->TrackTime(), 0, road_test::kDt + 1e-4f);  // from its beginning
    EXPECT_EQ(Plays("SFX_Stretch"), 2u);
    gestures.Release();
    // Two short holds must not add up: the second release also leaves the step unlocked and
    // unfinished.
    EXPECT_FALSE(hold()->IsLocked());
    EXPECT_EQ(stepEvents, 0);
}

TEST_F(HoldStepTest, HeldPastItsDurationTheHoldLocksAndStepTwoPlaysToItsEndWhateverThePlayerDoes) {
    gestures.Press({0, 0});
    // 1.5 s is 90 frames; the 91st makes sure the limit has been crossed.
    Frames(91);  // past 1.5 s
    EXPECT_TRUE(hold()->IsLocked());
    EXPECT_EQ(Stops(ESound::SFX_Stretch), 0u);  // the stretch goes on until "sound1"
    gestures.Release();
    EXPECT_EQ(Track0(), "step_2");
    // Once locked, neither the release nor a new tap may put the idle back or restart the clip.
    gestures.Tap({0, 0});
    EXPECT_EQ(Track0(), "step_2");

    // About 1 s remains until the event, so the limit of 2 s leaves some room without letting a
    // lost event hang the test.
    ASSERT_TRUE(gestures.WaitUntil([&] { return Plays("SFX_Eyein") == 1; }, 2));  // "sound1" at 2.5 s
    EXPECT_EQ(Stops(ESound::SFX_Stretch), 1u);
    EXPECT_EQ(stepEvents, 0);
    ASSERT_TRUE(gestures.WaitUntil([&] { return stepEvents == 1; }, 1));  // "step_2" ends at 3 s
    EXPECT_EQ(Track0(), "idle_2");
}

// The eyes at (-1, 3) and (1, 3), their visuals at 0.5; the lifter from (3, -6).
class EyesTest : public LevelWorld {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        for (const char* a : {"idle_14", "idle_15", "step_12", "step_12_option2"}) data->AddAnimation(a, 1.0f);
    }
    // Builds the bonus step and the eyes step, plays, and returns the live eyes step with the
    // lifter already in place. afterBonus is the answer given to the ad question, and the tests
    // see it in the clips: "idle_15" and "step_12" without the bonus, "idle_14" and
    // "step_12_option2" with it.
    K::DragAndDetectHitPoint* Eyes(bool afterBonus = false) {
        Pelmora::AskForAdsStep* bonus = kit().Step<Pelmora::AskForAdsStep>("Bonus");
        bonus->_isPlayIntro = true;
        bonus->_adsPanel = kit().AdPanel();
        auto* step = kit().Step<K::DragAndDetectHitPoint>("Eyes");
        step->_draggableItem = kit().Tool("Tools/Lifter", {3, -6, 0});
        // One loop builds both eyes, and the sign of x decides whether the left or the right
        // fields of the step receive them.
        for (auto [path, x] : {std::pair{"Monster/EyeL", -1.0f}, {"Monster/EyeR", 1.0f}}) {
            auto* target = kit().Target(path, {x, 3, 0}, {0.8f, 0.8f});
            engine::GameObject* look = kit().Object(std::string(path) + "/Look", {x, 3, 0});
            // The visual is a child apart from the collider, so growing it from 0.5 to 1 leaves
            // the touched area unchanged.
            look->transform().set_localScale({0.5f, 0.5f, 1});
            auto* eye = target->gameObject().AddComponent<K::Eye>();
            eye->_eyeTransform = &look->transform();
            // Off until the step starts; the first test checks that the left one has been switched
            // on by then.
            target->gameObject().SetActive(false);
            (x < 0 ? step->_targetEyeLeft : step->_targetEyeRight) = target;
            (x < 0 ? step->_eyeLeft : step->_eyeRight) = eye;
        }
        step->_adsStep = bonus;
        step->_step3 = kit().Object("Props/Tape", {});
        step->_step4 = kit().Object("Props/Clip", {});
        kit().Step<road_test::ProbeStep>("Next");
        Play();
        // Answers the panel directly instead of tapping its buttons, which completes the bonus and
        // lets the eyes step begin.
        Live<Pelmora::AskForAdsStep>("Steps/Bonus")->HandleWatchAdsButtonClicked(afterBonus);
        Frames(31);  // the lifter slides in
        return Live<K::DragAndDetectHitPoint>("Steps/Eyes");
    }
    float Eye(const char* side) const { return Live(std::string("Monster/Eye") + side + "/Look")->transform().localScale().x; }
    // Holds the tip on an eye for the given frames and does not release it. Calling it for the
    // other eye therefore moves the lifter across without a drop; Let makes the drop.
    void OnEye(const char* side, int frames) {
        HoldTipAt("Tools/Lifter", {side[0] == 'L' ? -1.0f : 1.0f, 3});
        Frames(frames);
    }
};

TEST_F(EyesTest, TheLifterGrowsOneEyeAtATimeAndAFullEyeTouchedAgainCountsNothing) {
    auto* eyes = Eyes();
    EXPECT_TRUE(Active("Monster/EyeL"));
    EXPECT_EQ(Track0(), "idle_15");
    OnEye("L", 60);
    EXPECT_EQ(Track0(), "step_12");
    EXPECT_GT(Eye("L"), 0.5f);

    // Straight over to the other eye: in the frame it gets there the left pauses and the right
    // starts.
    HoldTipAt("Tools/Lifter", {1, 3}, 1);
    // The changeover needs a frame to take effect, so the left eye's paused size is read after it.
    Frames(1);
    const float leftPaused = Eye("L");
    EXPECT_EQ(Track0(), "step_12");
    Frames(30);
    // Compared exactly, because a paused eye must not change at all, not even by a rounding error.
    EXPECT_EQ(Eye("L"), leftPaused);
    EXPECT_GT(Eye("R"), 0.5f);

    // Dropped while the right eye grows: it pauses; picked up again it resumes from there.
    Let();
    EXPECT_EQ(Track0(), "idle_15");
    const float rightPaused = Eye("R");
    Frames(30);
    EXPECT_EQ(Eye("R"), rightPaused);
    // 170 frames by themselves are 2.83 s, short of the 3 s an eye needs, so the full size depends
    // on the growth kept from before the drop.
    OnEye("R", 170);  // 0.5 s grown before, 3 s in all
    EXPECT_EQ(Eye("R"), 1.0f);
    EXPECT_EQ(eyes->EyesFull(), 1);
    OnEye("R", 200);  // full already: it grows again from full and is not counted twice
    EXPECT_EQ(eyes->EyesFull(), 1);
    // One full eye, however often it is touched, does not complete the step; the drop that follows
    // must add no event either.
    EXPECT_FALSE(eyes->IsCompleted());
    Let();
    Frames(40);
    EXPECT_EQ(stepEvents, 1);  // the bonus's only
}

TEST_F(EyesTest, AfterTheBonusBothEyesFullTheNextDropSendsTheLifterOutOnceAndSwitchesTheEyesOff) {
    auto* eyes = Eyes(true);
    EXPECT_EQ(Track0(), "idle_14");
    // 185 frames are 3.08 s, just over the 3 s needed to grow an eye from the start.
    OnEye("L", 185);
    EXPECT_EQ(Track0(), "step_12_option2");
    OnEye("R", 185);
    // Both eyes are full while the lifter is still held, yet leaving waits for the drop below.
    ASSERT_TRUE(eyes->IsCompleted());
    EXPECT_EQ(Track0(), "idle_14");
    Let();
    // Read right after the drop, because the lifter leaves from wherever it was let go: its end
    // point is 10 units to the left of this one.
    const Vector3 dropped = PositionOf("Tools/Lifter");
    gestures.Tap(dropped.xy());  // a second drop during the slide-out changes nothing
    Frames(29);
    EXPECT_NEAR(PositionOf("Tools/Lifter").x, dropped.x - 10, 1e-3f);
    EXPECT_EQ(stepEvents, 2);
    EXPECT_FALSE(Active("Monster/EyeL"));
    EXPECT_FALSE(Active("Monster/EyeR"));
    EXPECT_FALSE(Active("Props/Tape"));
    EXPECT_FALSE(Active("Props/Clip"));
    // Another second, to show that the tap made during the slide did not start a second exit or
    // completion.
    Frames(60);
    EXPECT_EQ(stepEvents, 2);
}

// The cushion box at (3, -4) with its skeleton, the puff at (3, -6), one paint layer on the monster.
class MakeupTest : public LevelWorld {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        data->AddAnimation("dab", 1.0f);
        data->AddAnimation("idle_dab", 1.0f);
    }
    // Prepares the box, the puff and the paint, then starts the makeup step by finishing the one
    // before it. moveMonster decides whether the monster first steps aside or stays where it is.
    void Build(bool moveMonster) {
        // The box has its own skeleton data, so its clips run independently of the monster's:
        // BoxTrack reads the one, Track0 the other.
        auto cushionData = std::make_shared<spine::SkeletonData>("cushion");
        cushionData->AddAnimation("cushion", 1.0f).AddEvent(0.5f, "open");
        cushionData->AddAnimation("cushion_close", 0.6f).AddEvent(0.3f, "close");
        engine::GameObject* box = kit().Object("Cushion", {3, -4, 0});
        auto* skeleton = box->AddComponent<spine::SkeletonAnimation>();
        skeleton->skeletonDataAsset = cushionData;
        box->AddComponent<engine::BoxCollider2D>()->size = {1.5f, 1.5f};
        kit().Step<road_test::ProbeStep>("First")->_isPlayIntro = true;
        auto* step = kit().Step<K::MakeupScratchCardStep>("Makeup");  // bar 0
        step->_itemIndex = 0;
        step->_isMoveMonster = moveMonster;
        step->_scratchingAnimation = "dab";
        step->_idleAnimation = "idle_dab";
        // Larger than the 0.6 by 0.4 paint layer, so a brief touch is enough to clean it.
        step->_brushSize = 2;
        step->_clickHandler = box->AddComponent<Pelmora::ClickHandler>();
        step->_perMoveInStep = box->AddComponent<Pelmora::MinionLevel::PreMoveInStep>();
        step->_cushionSpine = skeleton;
        step->_tutorial = kit().Hint("Hints/Box", {3, -4, 0});
        step->_draggableItem = kit().Tool("Tools/Puff", {3, -6, 0});
        step->_scratchHandlers = {content::BuildScratchLayer(world, kit().monster()->transform(), "Blush", {0, 1, 0},
                                                             {0.6f, 0.4f})
                                      ->GetComponent<Pelmora::ScratchHandler>()};
        step->_tutorialObjects = {kit().Hint("Hints/Puff", {3, -5, 0})};
        // Switched off before Play, so the box is seen only once the step brings it in.
        box->SetActive(false);
        kit().Step<road_test::ProbeStep>("Next");
        Play();
        // Subscribed on the live step and before Finish below, which starts it; a later
        // subscription could miss the event. The final count of 1 shows that opening, painting and
        // closing do not announce the start again.
        Live<K::MakeupScratchCardStep>("Steps/Makeup")->OnStartStep += [this] { ++starts; };
        Live<road_test::ProbeStep>("Steps/First")->Finish();
    }
    std::string BoxTrack() const {
        auto e = Live<spine::SkeletonAnimation>("Cushion")->AnimationState().GetCurrent(0);
        return e ? e->Animation().Name() : "";
    }
    int starts = 0;
};

TEST_F(MakeupTest, TheMonsterStepsAsideTheBoxOpensOnATapHandsOutThePuffClosesLeavesAndTheMonsterComesBack) {
    Build(true);
    ArriveAtBar(0);  // the monster's 0.5 s aside
    EXPECT_EQ(PositionOf("Monster"), Vector3(-1, -2, 0));
    EXPECT_TRUE(Active("Cushion"));
    EXPECT_FALSE(Active("Tools/Puff"));
    Frames(30);  // the box's slide
    EXPECT_EQ(PositionOf("Cushion"), Vector3(3, -4, 0));
    EXPECT_TRUE(Active("Hints/Box"));

    gestures.Tap({3, -4});
    EXPECT_FALSE(Active("Hints/Box"));
    // With its collider off, the box cannot be tapped a second time while it opens or stands open.
    EXPECT_FALSE(Live<engine::BoxCollider2D>("Cushion")->enabled());
    EXPECT_EQ(BoxTrack(), "cushion");
    // 30 frames are 0.5 s, when "open" fires halfway through the 1 s clip and the puff appears.
    Frames(30);  // "open"
    EXPECT_TRUE(Active("Tools/Puff"));
    EXPECT_EQ(audio.PlayedNames().back(), "SFX_cushion");
    // 61 frames since the tap, so the opening clip has ended before the puff is used.
    Frames(31);

    DropToolAt("Tools/Puff", {2, -2});  // off the paint: only the idle
    EXPECT_EQ(Track0(), "idle_dab");
    Frames(60);
    EXPECT_TRUE(Active("Tools/Puff"));
    // The paint sits at (0, 1) on the monster, which now stands at (-1, -2), so its place in the
    // world is (-1, -1).
    HoldTipAt("Tools/Puff", {-1, -1});
    Frames(2);
    Let();
    ASSERT_TRUE(Live<Pelmora::ScratchHandler>("Monster/Blush")->IsClean());
    // Clean paint alone does not close the box: right after the drop it still shows the opening
    // clip, and closing waits for the puff's return.
    EXPECT_EQ(BoxTrack(), "cushion");
    ASSERT_TRUE(gestures.WaitUntil([&] { return BoxTrack() == "cushion_close"; }, 2));  // once the puff is home
    EXPECT_EQ(PositionOf("Tools/Puff"), Vector3(3, -6, 0));
    ASSERT_TRUE(gestures.WaitUntil([&] { return !Active("Tools/Puff"); }, 1));  // "close"
    EXPECT_EQ(stepEvents, 1);  // the first step's
    // Closing is not the end yet. The step completes after the box has slid 10 units left, from x
    // = 3 to -7, and the monster has moved.
    ASSERT_TRUE(gestures.WaitUntil([&] { return stepEvents == 2; }, 2));
    EXPECT_EQ(PositionOf("Cushion"), Vector3(-7, -4, 0));
    EXPECT_EQ(PositionOf("Monster"), Vector3(0, -5, 0));
    EXPECT_EQ(starts, 1);
}

TEST_F(MakeupTest, WithoutMovingTheMonsterTheBoxSlidesInAtOnceOnTheTap) {
    Build(false);
    Frames(181);
    TapItem(0);
    EXPECT_TRUE(Active("Cushion"));
    // Read before any frame passes: the box is already active but still 10 units to the right of
    // its place at x = 3, where the slide begins.
    EXPECT_EQ(PositionOf("Cushion"), Vector3(13, -4, 0));
    Frames(31);
    EXPECT_TRUE(Active("Hints/Box"));
    // The monster has kept its place throughout, which is the difference from the other makeup
    // test.
    EXPECT_EQ(PositionOf("Monster"), Vector3(0, 2, 0));
}

}  // namespace
}  // namespace level_test

// Bananini's steps: the claw and its button, the welding's sensitive spots, the injection that
// advances only while pressed, the coconut halves' targets, the moves and the after-maze pair.
#include "content/kit/ScratchLayer.h"
#include "platform/render/particle_system.h"
#include "src/levels/Bananini/AfterMazeStep.h"
#include "src/levels/Bananini/ClawStep.h"
#include "src/levels/Bananini/CoconutEyeStep.h"
#include "src/levels/Bananini/HandleMoveStep.h"
#include "src/levels/Bananini/InjectEyeStep.h"
#include "src/levels/Bananini/WeldingStep.h"
#include "src/levels/Minion/PreMoveInStep.h"
#include "src/steps/Common/ClickHandler.h"
#include "src/steps/Template/AskForAdsStep.h"
#include "tests/levels/LevelWorld.h"

namespace level_test {
namespace {

using engine::Vector2;
using engine::Vector3;
namespace B = Pelmora::Bananini;

class ClawTest : public LevelWorld {};

TEST_F(ClawTest, TheClawComesDownTheButtonWorksItAndTheStepCompletesBeforeIdleThree) {
    // Every animation here lasts 1 s and the world runs at 60 frames a second, so each Frames(60)
    // below carries one animation from its start to its end and lets the step react.
    for (const char* a : {"step_4_1", "step_4_3", "step_4_2", "idle_3"}) data->AddAnimation(a, 1.0f);
    auto* claw = kit().Step<B::ClawStep>("Claw");  // bar 0, intro
    claw->_isPlayIntro = true;
    claw->_itemIndex = 0;
    // The button is created inactive, so finding it active once step_4_1 has ended can only be the
    // step's doing. The collider added next is what the later tap at (3, -4) hits.
    engine::GameObject* button = kit().Object("Button", {3, -4, 0}, false);
    button->AddComponent<engine::BoxCollider2D>();
    claw->_clickHandler = button->AddComponent<Pelmora::ClickHandler>();
    auto* next = kit().Step<road_test::ProbeStep>("Next");
    std::string seenAtNextStart;
    // The probe records track 0 from inside its own start because the order can't be seen from
    // outside: when Frames(60) returns, idle_3 has already replaced step_4_2. The lambda writes to
    // a local by reference, so that string has to live as long as the level plays.
    next->onStart = [&](road_test::ProbeStep&) { seenAtNextStart = Track0(); };
    Play();
    Frames(181);
    TapItem(0);
    EXPECT_EQ(Track0(), "step_4_1");
    EXPECT_FALSE(Active("Button"));
    Frames(60);
    EXPECT_EQ(Track0(), "step_4_3");
    // One sound serves both moves: it has been stopped by the time step_4_3 plays, and the tap on
    // the button starts it again for step_4_2.
    EXPECT_EQ(audio.stops.back(), ESound::SFX_Claw_Move);
    ASSERT_TRUE(Active("Button"));
    gestures.Tap({3, -4});
    // The button goes off in the same tap that starts step_4_2, so a second tap can't start the
    // move again.
    EXPECT_FALSE(Active("Button"));
    EXPECT_EQ(Track0(), "step_4_2");
    EXPECT_EQ(audio.PlayedNames().back(), "SFX_Claw_Move");
    Frames(60);
    // Only the claw has completed. The probe after it counts nothing until a test finishes it, so
    // stepEvents stays at 1.
    EXPECT_EQ(stepEvents, 1);
    EXPECT_EQ(seenAtNextStart, "step_4_2");  // the next step started before the idle was set
    EXPECT_EQ(Track0(), "idle_3");
}

class WeldingTest : public LevelWorld {
protected:
    void SetUp() override {
        // The base set-up has to run first, since the lines below already use its data and kit().
        LevelWorld::SetUp();
        data->AddAnimation("idle_3", 1.0f);
        data->AddAnimation("step_6", 1.0f);
        auto* step = kit().Step<B::WeldingStep>("Welding");  // bar 0, intro
        step->_isPlayIntro = true;
        step->_itemIndex = 0;
        step->_draggableItem = kit().Tool("Tools/Welder", {3, -6, 0});
        // The nose is given in world coordinates, while the seam layer below is placed relative to
        // the monster. The monster stands at y 2, so the layer's (-2, 0) is the world point (-2,
        // 2), where the test rubs.
        step->_colliders = {kit().Target("Monster/Nose", {0, 4, 0}, {0.6f, 0.6f})};
        // The sparks and the seam line both start inactive; the tests then see the step switch
        // them on.
        step->_fxWhenDetect = kit().Object("Sparks", {}, false)->AddComponent<engine::ParticleSystem>();
        step->_scratchCardLine = kit().Object("SeamLine", {}, false);
        step->_scratchHandlers = {content::BuildScratchLayer(world, kit().monster()->transform(), "Seam", {-2, 0, 0},
                                                             {0.6f, 0.4f})
                                      ->GetComponent<Pelmora::ScratchHandler>()};
        kit().Step<road_test::ProbeStep>("Next");
        Play();
        ArriveAtBar(0);
    }
};

TEST_F(WeldingTest, TheNoseTurnsOnStepSixEveryProgressVibratesAndOnceCleanTheMonsterStaysInIdleThree) {
    EXPECT_TRUE(Active("SeamLine"));
    EXPECT_EQ(Track0(), "idle_3");
    HoldTipAt("Tools/Welder", {0, 4});
    Frames(1);
    EXPECT_EQ(Track0(), "step_6");
    EXPECT_TRUE(Active("Sparks"));
    // (-1, 3) lies off both the nose at (0, 4) and the seam around (-2, 2), so the return to
    // idle_3 and the end of the sparks come from leaving the nose alone.
    HoldTipAt("Tools/Welder", {-1, 3}, 3);
    Frames(1);
    EXPECT_EQ(Track0(), "idle_3");
    EXPECT_FALSE(Active("Sparks"));

    const size_t before = device.Vibrations().size();
    HoldTipAt("Tools/Welder", {-2.2f, 2}, 4);  // on the seam, off the nose: progress vibrates too
    HoldTipAt("Tools/Welder", {-1.8f, 2}, 4);
    Frames(1);
    // A lower bound, not an exact count: how many times the two strokes report progress depends on
    // how they fall across the seam.
    EXPECT_GE(device.Vibrations().size(), before + 2);
    // Asserted because the next check means something only with the seam done: the same hold on
    // the nose gave step_6 before, and the finished seam is the one thing that has changed.
    ASSERT_TRUE(Live<Pelmora::ScratchHandler>("Monster/Seam")->IsClean());
    HoldTipAt("Tools/Welder", {0, 4});  // the nose again, the seam done
    Frames(2);
    EXPECT_EQ(Track0(), "idle_3");
    EXPECT_FALSE(Active("Sparks"));
    // The tool has to be let go first. The 31 frames after it are half a second plus one frame,
    // enough for the slide out.
    Let();
    Frames(31);  // slides out, then completes
    EXPECT_EQ(stepEvents, 1);
}

// The injection "inject" (2 s: "sound" at 0.5, "sound2" at 1.2) with "wait" on track 1.
class InjectTest : public LevelWorld {
protected:
    // Ends with the syringe already dropped on the eye, so each test begins with the injection set
    // on track 0, standing at 0 and waiting for a press.
    void SetUp() override {
        LevelWorld::SetUp();
        data->AddAnimation("inject", 2.0f).AddEvent(0.5f, "sound").AddEvent(1.2f, "sound2");
        data->AddAnimation("wait", 1.0f);
        data->AddAnimation("done", 1.0f);
        auto* step = kit().Step<B::InjectEyeStep>("Inject");  // bar 0, intro
        step->_isPlayIntro = true;
        step->_itemIndex = 0;
        step->_animationName = "inject";
        step->_idleAnimationName = "wait";
        step->_idleAnimationComplete = "done";
        step->_draggableItem = kit().Tool("Tools/Syringe", {3, -6, 0});
        step->_target = kit().Target("Monster/Eye", {0, 4, 0}, {0.6f, 0.6f});
        // The press area is 2 by 2 around (0, -2), so it covers x from -1 to 1 and y from -3 to
        // -1, and the presses at (0, -2) land in its middle.
        engine::GameObject* area = kit().Object("Press", {0, -2, 0});
        area->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
        step->_clickHandler = area->AddComponent<Pelmora::ClickHandler>();
        step->_touchTutorial = kit().Hint("Hints/Press", {0, -2, 0});
        kit().Step<road_test::ProbeStep>("Next");
        Play();
        ArriveAtBar(0);
        DropToolAt("Tools/Syringe", {0, 4});
    }
    spine::TrackEntryPtr Injection() const { return monster()->AnimationState().GetCurrent(0); }
    // An empty track has no entry, so it reads as an empty name and the tests can compare it
    // without touching a null entry.
    std::string Track1() const {
        auto e = monster()->AnimationState().GetCurrent(1);
        return e ? e->Animation().Name() : "";
    }
};

TEST_F(InjectTest, EachPressAdvancesTheInjectionByItsLengthAndBetweenPressesItWaitsUnderTheIdle) {
    EXPECT_FALSE(Active("Tools/Syringe"));
    EXPECT_FALSE(Active("Monster/Eye"));
    EXPECT_TRUE(Active("Hints/Press"));
    EXPECT_EQ(Track0(), "inject");
    EXPECT_EQ(Track1(), "wait");
    // Half a second without a press: an injection that was merely slow, not held still, would show
    // a time above 0 here.
    Frames(30);
    EXPECT_FLOAT_EQ(Injection()->TrackTime(), 0);

    gestures.Hold({0, -2}, 0.2f);
    EXPECT_FALSE(Active("Hints/Press"));
    const float afterOne = Injection()->TrackTime();
    // The tolerance of 0.04 s is a little over two frames, which covers the frames on which the
    // press and the release are noticed.
    EXPECT_NEAR(afterOne, 0.2f, 0.04f);
    EXPECT_EQ(Track1(), "wait");
    Frames(60);
    // Compared exactly, because between presses the time must stand still for the whole second.
    EXPECT_EQ(Injection()->TrackTime(), afterOne);
    gestures.Hold({0, -2}, 0.2f);
    // The second press goes on from where the first stopped, about 0.2 + 0.2 = 0.4 s. That is
    // short of "sound" at 0.5 s, so no event has been raised and the step is far from complete.
    EXPECT_NEAR(Injection()->TrackTime(), 2 * afterOne, 0.04f);
    EXPECT_EQ(audio.stops.back(), ESound::SFX_Xylanh);
    EXPECT_EQ(stepEvents, 0);
}

TEST_F(InjectTest, AfterSoundTwoReleasingChangesNothingAndTheStepCompletesAtTheInjectionsEnd) {
    const size_t before = device.Vibrations().size();
    gestures.Press({0, -2});
    Frames(80);  // past "sound2" at 1.2 s
    // Both events have passed by now, at 0.5 s and 1.2 s, yet there is only one new vibration.
    EXPECT_EQ(device.Vibrations().size(), before + 1);
    EXPECT_EQ(device.Vibrations().back(), 150);
    // The step counts as complete from "sound2" on, although 80 frames are only 1.33 s of the 2 s
    // injection. That is why the release below no longer holds the injection back.
    ASSERT_TRUE(Live<B::InjectEyeStep>("Steps/Inject")->IsComplete());
    gestures.Release();
    const float t = Injection()->TrackTime();
    Frames(10);
    EXPECT_GT(Injection()->TrackTime(), t);  // still running
    EXPECT_EQ(Track1(), "");
    // After the ten frames about half a second of the injection is left, well inside the 1 s limit
    // of this wait.
    ASSERT_TRUE(gestures.WaitUntil([&] { return stepEvents == 1; }, 1));
    EXPECT_EQ(Track0(), "done");
    EXPECT_FALSE(Active("Press"));
}

// Two halves on a tray at (3, -5); the right socket (1, 4) fills first, then the left (-1, 4).
class CoconutTest : public LevelWorld {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        for (const char* a : {"step_8_1", "step_8_2", "idle_4_2", "idle_4"}) data->AddAnimation(a, 1.0f);
        auto* step = kit().Step<B::CoconutEyeStep>("Coconut");  // bar 0, intro
        step->_isPlayIntro = true;
        step->_itemIndex = 0;
        engine::GameObject* tray = kit().Tray("Tray", {3, -5, 0});
        step->_preMoveInStep = tray->AddComponent<Pelmora::MinionLevel::PreMoveInStep>();
        // The split at x 3 makes A, at 2.5, the step's first half and B, at 3.5, its second. The
        // tests then place B first to show that this numbering does not bind the player.
        for (auto [path, x] : {std::pair{"Tray/A", 2.5f}, {"Tray/B", 3.5f}}) {
            auto* half = kit().Tool(path, {x, -4.5f, 0}, {{0.6f, 0.6f}, {0, 0.3f}, {0.2f, 0.2f}, 5});
            half->_isPlayAppearAnimation = false;
            (x < 3 ? step->_draggableItem1 : step->_draggableItem2) = half;
        }
        // Switched off only after both halves are built under it, so they stay hidden with it
        // until the tray comes in.
        tray->SetActive(false);
        // The order of this list is the order of filling: the right socket is entry 0 and the left
        // one entry 1.
        step->_targetEye = {kit().Target("Monster/Right", {1, 4, 0}, {0.6f, 0.6f}),
                            kit().Target("Monster/Left", {-1, 4, 0}, {0.6f, 0.6f})};
        step->_tutorialCircleRight = kit().Hint("Hints/Right", {1, 4, 0});
        step->_tutorialCircleLeft = kit().Hint("Hints/Left", {-1, 4, 0});
        kit().Step<road_test::ProbeStep>("Next");
        Play();
        ArriveAtBar(0);
    }
    B::CoconutEyeStep* coconut() const { return Live<B::CoconutEyeStep>("Steps/Coconut"); }
};

TEST_F(CoconutTest, EitherHalfMayGoFirstButOnlyOntoTheNextEmptySocket) {
    EXPECT_EQ(PositionOf("Tray"), Vector3(3, -5, 0));
    EXPECT_TRUE(Active("Hints/Right"));
    DropToolAt("Tray/B", {-1, 4});  // the left socket while the right is empty: refused
    EXPECT_TRUE(Active("Tray/B"));
    // Picking a half up is enough to put the hint away, even when the drop is then refused.
    EXPECT_FALSE(Active("Hints/Right"));
    EXPECT_EQ(coconut()->PlacedCount(), 0);
    Frames(60);
    DropToolAt("Tray/B", {1, 4});
    EXPECT_FALSE(Active("Tray/B"));
    // The animation follows the socket, not the half: B goes first and plays step_8_1, and A,
    // going second, plays step_8_2.
    EXPECT_EQ(Track0(), "step_8_1");
    Frames(61);
    EXPECT_EQ(Track0(), "idle_4_2");
    EXPECT_FALSE(Active("Hints/Left"));  // a half was picked up already
    DropToolAt("Tray/A", {1, 4});  // the right socket is taken: refused
    EXPECT_TRUE(Active("Tray/A"));
    Frames(60);
    DropToolAt("Tray/A", {-1, 4});
    EXPECT_EQ(Track0(), "step_8_2");
    Frames(61);
    EXPECT_EQ(Track0(), "idle_4");
    // Reaching idle_4 does not complete the step. The tray first moves 10 units to the right, from
    // x 3 to 13, in the 30 frames below, and the step's event has come by the end of them.
    EXPECT_EQ(stepEvents, 0);
    Frames(30);
    EXPECT_EQ(PositionOf("Tray"), Vector3(13, -5, 0));
    EXPECT_EQ(stepEvents, 1);
}

// `watched` is the answer given to the offer; the two names are the animation and the idle
// expected to follow from it.
struct AfterMazeCase {
    bool watched;
    const char* animation;
    const char* idle;
};

class AfterMazeTest : public LevelWorld, public ::testing::WithParamInterface<AfterMazeCase> {};

TEST_P(AfterMazeTest, TheEarlierAnswerChoosesThePairThatPlays) {
    // Both pairs are registered in both cases, so a wrong choice shows up as the wrong name on
    // track 0.
    for (const char* a : {"win_2", "win_1", "idle_2", "idle_1"}) data->AddAnimation(a, 1.0f);
    auto* offer = kit().Step<Pelmora::AskForAdsStep>("Offer");
    offer->_isPlayIntro = true;
    offer->_adsPanel = kit().AdPanel();
    auto* after = kit().Step<B::AfterMazeStep>("AfterMaze");
    after->_isShowItemBarWhenStart = false;
    // The later step holds a reference to the offer and takes the answer from it, so the offer has
    // to be answered before this step starts.
    after->_adsStep = offer;
    after->_animationNameWithAds = "win_2";
    after->_animationNameNoAds = "win_1";
    after->_animationIdleWithAds = "idle_2";
    after->_animationIdleNoAds = "idle_1";
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    // The answer goes straight to the offer's handler, with no tap on the panel. It completes the
    // offer and starts the next step at once, so the animation can be checked without running a
    // frame.
    Live<Pelmora::AskForAdsStep>("Steps/Offer")->HandleWatchAdsButtonClicked(GetParam().watched);
    EXPECT_EQ(Track0(), GetParam().animation);
    Frames(61);
    EXPECT_EQ(Track0(), GetParam().idle);
    // One event for the offer and one for the step after it.
    EXPECT_EQ(stepEvents, 2);
}

INSTANTIATE_TEST_SUITE_P(Answers, AfterMazeTest,
                         ::testing::Values(AfterMazeCase{true, "win_2", "idle_2"}, AfterMazeCase{false, "win_1", "idle_1"}),
                         [](const auto& info) { return info.param.watched ? "Watched" : "Declined"; });

TEST_F(LevelWorld, AMoveOutStepLeavesToTheRightAndCompletesHalfASecondAfterItStarts) {
    auto* first = kit().Step<road_test::ProbeStep>("First");
    first->_isPlayIntro = true;
    auto* leave = kit().Step<B::HandleMoveStep>("Leave");
    leave->_isMoveIn = false;
    // Leaving adds 10 to x and keeps y, so (0, -3) ends at (10, -3).
    leave->transform().set_position({0, -3, 0});
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    Live<road_test::ProbeStep>("Steps/First")->Finish();
    // At 60 frames a second half a second is 30 frames. After 29 the single event is still the one
    // from "First", and the thirtieth brings the second.
    Frames(29);
    EXPECT_EQ(stepEvents, 1);
    Frames(1);
    EXPECT_EQ(stepEvents, 2);
    EXPECT_EQ(PositionOf("Steps/Leave"), Vector3(10, -3, 0));
    // The object that moved out stays active; completing the step does not switch it off.
    EXPECT_TRUE(Active("Steps/Leave"));
}

}  // namespace
}  // namespace level_test

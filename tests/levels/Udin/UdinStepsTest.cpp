// Udin's steps: the injection spots taken strictly in order with the syringe's home kept, the
// prick that plays only under the hold until "sound_2", the step's deafness once done or without
// spots, and the weights bonus by answer.
#include <gtest/gtest.h>

#include "src/levels/Udin/LiftingWeightAdsStep.h"
#include "src/levels/Udin/SyringeStep.h"
#include "src/shell/Utility/SpineHelper.h"
#include "src/steps/Template/PlayAnimationStep.h"
#include "tests/levels/LevelStepsWorld.h"

namespace {

using namespace Pelmora::Udin;
using engine::Vector2;
using engine::Vector3;

const Vector3 kSyringeHome{3, -5, 0};

// The tests build the scene first through Syringe(), then call Play() and TapItem(0), and from
// there look objects up by path. A spot's letter ties its animations, target and hints together:
// letter a means prick_a, after_a, Monster/Spot_a and Hints/Drag_a.
class UdinSteps : public level_test::LevelStepsWorld {
protected:
    void SetUp() override {
        LevelStepsWorld::SetUp();
        for (const char* spot : {"a", "b", "c"}) {
            // The prick lasts 1 s, with its vibrate event at 0.2 s and its done event at 0.6 s.
            // The gap lets a hold of 15 frames, 0.25 s, end between the two, and the 0.4 s after
            // the second event leaves room for a release before the end.
            data->AddAnimation(std::string("prick_") + spot, 1.0f)
                .AddEvent(0.2f, SyringeStep::kVibrateEvent)
                .AddEvent(0.6f, SyringeStep::kDoneEvent);
            data->AddAnimation(std::string("after_") + spot, 2.0f);
        }
    }

    // A syringe step on the bar's first button with a spot per letter, side by side above the
    // monster, each with its hints; the step object off until it starts.
    SyringeStep* Syringe(const std::string& letters) {
        auto* step = kit().Step<SyringeStep>("Syringe");
        step->_isPlayIntro = true;
        step->_itemIndex = 0;
        step->_isActiveWhenStart = true;
        step->_isDisableWhenComplete = true;
        step->gameObject().SetActive(false);
        step->_syringeDragHandler = kit().Tool("Tools/Syringe", kSyringeHome);
        step->_holdObject = kit().Object("Hold", {}, false)->AddComponent<Pelmora::HoldObject>();
        for (size_t i = 0; i < letters.size(); ++i) {
            const std::string s(1, letters[i]);
            // The spots stand 2 units apart at y 3: "abc" puts them at x -2, 0 and 2. An empty
            // string adds none, so the step is left with an empty list.
            const Vector3 at{-2.0f + 2.0f * static_cast<float>(i), 3, 0};
            SyringeInfor spot;
            spot.Target = kit().Target("Monster/Spot_" + s, at, {1, 1});
            // The pose's angle of 40 and scale of 0.5 differ from the 0 and 1 that a reset syringe
            // shows, so snapping and resetting can be told apart.
            engine::GameObject* pose = kit().Object("Monster/Spot_" + s + "/Pose", at + Vector3{0.3f, 0.5f, 0});
            pose->transform().set_eulerAngles({0, 0, 40});
            pose->transform().set_localScale({0.5f, 0.5f, 1});
            spot.TfSyringeMoveTo = &pose->transform();
            spot.PrickAnimation = "prick_" + s;
            spot.IdleAnimation = "wait";
            spot.NextIdleAnimation = "after_" + s;
            spot.TutorialDragGo = kit().Hint("Hints/Drag_" + s, at);
            spot.TutorialHoldGo = kit().Hint("Hints/Hold_" + s, at);
            spot.Circle = kit().Hint("Hints/Circle_" + s, at);
            step->_syringeInforList.push_back(spot);
        }
        return step;
    }
    Pelmora::DraggableItem* syringe() const { return Live<Pelmora::DraggableItem>("Tools/Syringe"); }
    engine::GameObject* hold() const { return Live("Hold"); }
    bool Shown(const std::string& path) const { return Live(path)->activeSelf(); }
    // Drops the syringe on spot `s` and lets it snap into the spot's pose.
    void DropOn(const std::string& s) {
        const Vector3 at = Live("Monster/Spot_" + s)->transform().position();
        Drop(*syringe(), Vector2{at.x, at.y});
        Frames(15);
    }
};

TEST_F(UdinSteps, TheSpotsAreTakenInListOrderAndTheSyringeComesBackHomeWithTheNextSpotsHints) {
    Syringe("abc");
    Play();
    TapItem(0);
    for (const char* letter : {"a", "b", "c"}) {
        const std::string s = letter;
        WaitForTool(*syringe());
        EXPECT_NEAR(syringe()->transform().position().x, kSyringeHome.x, 1e-4) << s;  // the same home every time
        EXPECT_NEAR(syringe()->transform().position().y, kSyringeHome.y, 1e-4) << s;
        EXPECT_TRUE(Shown("Hints/Drag_" + s) && Shown("Hints/Circle_" + s)) << s;
        // Spot c is the last, so two rounds have a later spot to try: a tries b, and b tries c.
        if (s != "c") {
            // A later spot takes nothing: the syringe goes home, nothing waits for a hold.
            const std::string later = s == "a" ? "b" : "c";
            EXPECT_FALSE(Shown("Hints/Drag_" + later));
            DropOn(later);
            EXPECT_FALSE(hold()->activeSelf());
            EXPECT_NE(TrackName(0), "prick_" + later);
        }
        DropOn(s);
        EXPECT_FALSE(Shown("Hints/Drag_" + s) || Shown("Hints/Circle_" + s));
        EXPECT_FALSE(syringe()->gameObject().activeSelf());
        EXPECT_TRUE(hold()->activeSelf());
        EXPECT_TRUE(Shown("Hints/Hold_" + s));
        ASSERT_EQ(TrackName(0), "prick_" + s);
        EXPECT_FLOAT_EQ(Track(0)->TimeScale(), 0);  // waits at its start for the hold
        EXPECT_FLOAT_EQ(Track(0)->TrackTime(), 0);
        // Holding for 64 frames, about 1.07 s, outlasts the 1 s prick, so the spot's next idle is
        // already looping when the hold ends.
        HoldFrames(64);
        EXPECT_EQ(TrackName(0), "after_" + s);
        EXPECT_TRUE(Track(0)->Loop());
        EXPECT_FALSE(hold()->activeSelf());
    }
    // Three spots make one completion: the first two rounds bring the syringe back, and the last
    // leaves it off.
    EXPECT_EQ(stepEvents, 1);
    EXPECT_FALSE(syringe()->gameObject().activeSelf());
}

TEST_F(UdinSteps, TheSyringeSnapsIntoTheSpotsPoseAndIsResetBeforeItComesBackForTheNext) {
    Syringe("ab");
    Play();
    TapItem(0);
    const Vector3 at = Live("Monster/Spot_a")->transform().position();
    Drop(*syringe(), Vector2{at.x, at.y});
    Frames(6);  // halfway through the snap
    engine::Transform& t = syringe()->transform();
    EXPECT_TRUE(syringe()->gameObject().activeSelf());
    EXPECT_FALSE(syringe()->dragHandler()->enabled());
    Frames(9);
    EXPECT_FALSE(syringe()->gameObject().activeSelf());
    EXPECT_NEAR(t.localScale().x, 0.5f, 1e-4);
    EXPECT_NEAR(t.eulerAngles().z, 40, 1e-3);
    // Finishing spot a brings the syringe back for b. The values are read from the same transform
    // as before, so the pose's 40 degrees and 0.5 scale must have been undone.
    HoldFrames(64);
    ASSERT_TRUE(syringe()->gameObject().activeSelf());
    EXPECT_NEAR(t.localScale().x, 1, 1e-4);
    EXPECT_NEAR(t.eulerAngles().z, 0, 1e-3);
}

TEST_F(UdinSteps, ThePrickPlaysOnlyUnderTheHoldUntilSound2AndThenRunsToItsEnd) {
    Syringe("a");
    Play();
    TapItem(0);
    DropOn("a");
    // Counted after the drop, so that the checks below measure the prick's own vibration and none
    // from taking or placing the syringe.
    const size_t vibrationsBefore = Vibrations();

    HoldFrames(15);  // 0.25 s of the prick: past "sound_1"
    EXPECT_EQ(Plays(ESound::SFX_Xylanh), 1);
    EXPECT_EQ(Stops(ESound::SFX_Xylanh), 1);
    EXPECT_EQ(Vibrations(), vibrationsBefore + 1);
    EXPECT_EQ(device.Vibrations().back(), SyringeStep::kVibrationMs);
    EXPECT_FALSE(Shown("Hints/Hold_a"));
    const float paused = Track(0)->TrackTime();
    EXPECT_FLOAT_EQ(Track(0)->TimeScale(), 0);
    ASSERT_EQ(TrackName(1), "wait");  // the spot's idle over the paused prick
    EXPECT_TRUE(Track(1)->Loop());
    EXPECT_FLOAT_EQ(Track(1)->MixDuration(), 0);
    Frames(30);
    EXPECT_FLOAT_EQ(Track(0)->TrackTime(), paused);

    gestures.Press(kHoldPoint);  // resumes where it stopped
    EXPECT_EQ(TrackName(1), "");
    // The 15 frames before the pause and the 30 since the press, its own frame included, put the
    // prick at about 0.75 s: past 0.6 s, yet short of its 1 s end, so the release falls in the
    // part that no longer pauses.
    Frames(29);  // past "sound_2"
    EXPECT_GT(Track(0)->TrackTime(), 0.6f);
    gestures.Release();
    EXPECT_EQ(Stops(ESound::SFX_Xylanh), 2);
    EXPECT_FLOAT_EQ(Track(0)->TimeScale(), 1);  // a release no longer pauses it
    EXPECT_EQ(TrackName(1), "");
    ASSERT_TRUE(world.StepUntil([&] { return stepEvents == 1; }, 1));
    EXPECT_EQ(TrackName(0), "after_a");
}

TEST_F(UdinSteps, OnceDoneTheStepNoLongerHearsALaterStepsAnimation) {
    Syringe("a");
    auto* later = kit().Step<Pelmora::PlayAnimationStep>("Later");
    later->_animationName = "prick_a";  // the same name, with its "sound_1", played by a later step
    later->_isShowItemBarWhenStart = false;
    Play();
    TapItem(0);
    DropOn("a");
    HoldFrames(64);
    ASSERT_EQ(stepEvents, 1);
    // The prick ended after about 60 of the 64 held frames, so the later step's prick_a is just a
    // few frames in and its 0.2 s event is still ahead. The 40 frames below carry it past both
    // events, to about 0.7 s.
    const size_t vibrationsBefore = Vibrations();
    EXPECT_EQ(TrackName(0), "prick_a");
    Frames(40);
    EXPECT_EQ(Vibrations(), vibrationsBefore);
    EXPECT_FALSE(hold()->activeSelf());
}

TEST_F(UdinSteps, AStepWithoutSpotsWarnsAndIgnoresTheSyringeAndTheMonster) {
    Syringe("");
    Play();
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{"SyringeStep 'Syringe': no injection spots"});
    TapItem(0);
    // (0, 3) is where a middle spot would be, and the syringe must stay on after the drop. The
    // prick is then started by hand, and 70 frames take it past both events and its end, with no
    // vibration and no completion.
    Drop(*syringe(), Vector2{0, 3});
    SpineHelper::SetAnimation(monster(), "prick_a");
    const size_t vibrationsBefore = Vibrations();
    Frames(70);
    EXPECT_EQ(Vibrations(), vibrationsBefore);
    EXPECT_EQ(stepEvents, 0);
    EXPECT_TRUE(syringe()->gameObject().activeSelf());
}

class Weights : public UdinSteps, public ::testing::WithParamInterface<bool> {};

TEST_P(Weights, TheWeightsComeInWithoutTheBarOnlyAfterAWatchedOffer) {
    const bool watched = GetParam();
    // The first step waits to be finished by hand. The checks come straight after that call, with
    // no frame run, so the offer's answer and the weights step's reaction must happen within it.
    kit().Step<road_test::ProbeStep>("First")->_isPlayIntro = true;
    level_test::AnsweredOffer* offer = Offer(watched);
    kit().Target("Monster/Hand", {-2, 1, 0});
    auto* step = kit().Step<LiftingWeightAdsStep>("Weights");
    step->_adsStep = offer;
    step->_animationName = "happy";
    step->_draggableItem = kit().Tool("Tools/Dumbbell", {3, -5, 0});
    step->_target = kit().Find<engine::Collider2D>("Monster/Hand");
    step->_tutorialObjects = {kit().Hint("Hints/Dumbbell", {3, -5, 0})};
    step->gameObject().SetActive(false);
    Play();
    Live<road_test::ProbeStep>("Steps/First")->Finish();
    auto* dumbbell = Live<Pelmora::DraggableItem>("Tools/Dumbbell");
    EXPECT_TRUE(Live("Steps/Weights")->activeSelf());
    if (!watched) {
        // The completions are the first step, the offer and the declined weights step. The 40
        // frames after them show that the dumbbell doesn't come in late either.
        EXPECT_EQ(stepEvents, 3);  // completed at once
        Frames(40);
        EXPECT_FALSE(dumbbell->gameObject().activeSelf());
        return;
    }
    EXPECT_EQ(stepEvents, 2);
    EXPECT_TRUE(dumbbell->gameObject().activeSelf());
    // The hint stays off until the dumbbell has arrived, so it is checked on both sides of the
    // wait.
    EXPECT_FALSE(Live("Hints/Dumbbell")->activeSelf());
    WaitForTool(*dumbbell);
    EXPECT_TRUE(Live("Hints/Dumbbell")->activeSelf());
    Drop(*dumbbell, Vector2{-2, 1});
    EXPECT_EQ(Track0(), "happy");
    ASSERT_TRUE(world.StepUntil([&] { return stepEvents == 3; }, 2));
}

INSTANTIATE_TEST_SUITE_P(Answer, Weights, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Watched" : "Declined"; });

}  // namespace

// TralaleloTralala's knife: a press shorter than 1 s falls back to the grip, a longer one pulls the
// knife out when "step_2" ends, and the step hears only its own animations, only while it runs.
#include <gtest/gtest.h>

#include "src/levels/TralaleloTralala/RemoveKnifeStep.h"
#include "src/steps/Common/HoldObject.h"
#include "src/steps/Template/PlayAnimationStep.h"
#include "tests/steps/Template/TemplateStepsWorld.h"

namespace {

using Pelmora::TralaleloTralala::RemoveKnifeStep;
using engine::Vector2;

class RemoveKnifeTest : public template_test::TemplateStepsWorld {
protected:
    void SetUp() override {
        TemplateStepsWorld::SetUp();
        data->AddAnimation(RemoveKnifeStep::kPullAnimation, 2.0f).AddEvent(1.5f, RemoveKnifeStep::kEyeoutEvent);
        data->AddAnimation(RemoveKnifeStep::kGripIdle, 1.0f);
        data->AddAnimation(RemoveKnifeStep::kPulledIdle, 2.0f);
        data->AddAnimation("shout", 0.5f).AddEvent(0.2f, RemoveKnifeStep::kEyeoutEvent);
    }
    // A step that plays "shout" (with its "sound" event) at once, the knife step, then another
    // "shout" step. keptOff: the knife step's object is off until it starts and after it completes,
    // as the level keeps it; otherwise it stays on throughout.
    void Build(bool keptOff = true) {
        auto shout = [&](const char* name) {
            auto* s = kit().Step<Pelmora::PlayAnimationStep>(name);
            s->_isShowItemBarWhenStart = false;
            s->_animationName = "shout";
        };
        shout("Before");
        auto* pliers = kit().Tool("Tools/Pliers", {3, -6, 0});
        auto* hold = kit().Object("Hold", {}, false)->AddComponent<Pelmora::HoldObject>();
        auto* step = kit().Step<RemoveKnifeStep>("Knife");
        step->gameObject().SetActive(!keptOff);
        step->_isActiveWhenStart = keptOff;
        step->_isDisableWhenComplete = keptOff;
        step->_itemIndex = 0;
        step->_draggableItem = pliers;
        step->_dragData.Target = kit().Target("Monster/Knife", {1, 3, 0}, {1, 1});
        step->_holdObject = hold;
        step->_holdTutorialGo = kit().Hint("Hints/Hold", {});
        step->_soundKnife = "sfx_pullout_knife1";
        step->_soundEyeout = "SFX_Eye_out";
        step->_pliersSound = "SFX_Pliers";
        step->_pullThreshHoldTime = 1;
        shout("After");
        kit().Step<road_test::ProbeStep>("Next");
        Play();
    }
    RemoveKnifeStep* Knife() const { return Live<RemoveKnifeStep>("Steps/Knife"); }
    void Grip() {
        ASSERT_TRUE(world.StepUntil([&] { return Knife()->IsRunning(); }, 5));
        TapItem(0);
        Drop(*Live<Pelmora::DraggableItem>("Tools/Pliers"), *Live<engine::BoxCollider2D>("Monster/Knife"));
    }
};

TEST_F(RemoveKnifeTest, AShortPressFallsBackToTheGripAndALongOnePullsTheKnifeWhenThePullEnds) {
    Build();
    EXPECT_EQ(Plays(ESound::SFX_Eye_out), 0);  // the first step's "sound" is not the knife step's
    Grip();
    EXPECT_TRUE(Live("Hold")->activeSelf());
    EXPECT_FALSE(Live("Tools/Pliers")->activeSelf());
    EXPECT_EQ(TrackName(0), RemoveKnifeStep::kGripIdle);
    EXPECT_EQ(Plays(ESound::SFX_Pliers), 1);

    const size_t mark = device.Vibrations().size();
    HoldFrames(30);  // 0.5 s
    EXPECT_EQ(TrackName(0), RemoveKnifeStep::kGripIdle);
    EXPECT_EQ(device.Vibrations().size() - mark, 30u);  // one every frame of the press
    EXPECT_EQ(Plays(ESound::SFX_Pullout_Knife1), 1);
    EXPECT_GE(Stops(ESound::SFX_Pullout_Knife1), 1);
    Frames(30);
    EXPECT_EQ(device.Vibrations().size() - mark, 30u);

    gestures.Press(kHoldPoint);  // "step_2" again from its beginning
    EXPECT_EQ(TrackName(0), RemoveKnifeStep::kPullAnimation);
    EXPECT_LT(Track(0)->TrackTime(), 0.02f);  // the press's own frame
    Frames(60);  // 1 s: pulled; the detector goes off
    EXPECT_FALSE(Live("Hold")->activeSelf());
    const size_t pulled = device.Vibrations().size();
    Frames(10);
    EXPECT_EQ(device.Vibrations().size(), pulled);  // no buzz once the timer has run out
    gestures.Release();  // changes nothing: "step_2" plays on
    EXPECT_EQ(TrackName(0), RemoveKnifeStep::kPullAnimation);
    EXPECT_EQ(Knife()->completeCount(), 0);
    Frames(20);  // its "sound" at 1.5 s
    EXPECT_EQ(Plays(ESound::SFX_Eye_out), 1);
    ASSERT_TRUE(world.StepUntil([&] { return Knife()->completeCount() > 0; }, 1));
    EXPECT_EQ(Plays(ESound::SFX_Eye_out), 1);
    EXPECT_FALSE(Knife()->gameObject().activeSelf());
}

TEST_F(RemoveKnifeTest, AKnifeStepLeftOnHearsNoAnimationOfTheStepsAfterIt) {
    Build(false);
    Grip();
    gestures.Press(kHoldPoint);
    Frames(70);
    gestures.Release();
    ASSERT_TRUE(world.StepUntil([&] { return Knife()->completeCount() > 0; }, 2));
    // "After" plays "shout" with its "sound" event: the finished knife step, still on, stays silent.
    EXPECT_TRUE(Knife()->gameObject().activeSelf());
    EXPECT_EQ(TrackName(0), "shout");
    const int eyeouts = Plays(ESound::SFX_Eye_out);
    Frames(40);
    EXPECT_EQ(Plays(ESound::SFX_Eye_out), eyeouts);
    EXPECT_EQ(Knife()->completeCount(), 1);
}

}  // namespace

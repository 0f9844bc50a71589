// The drag-then-animate group step: the case chosen by the first drop, each of its targets played
// once, the hints by count, the cues, and a finished step leaving its shared tool alone.
#include <map>

#include "src/steps/Template/DragThenAnimateGroupStep.h"
#include "tests/steps/Template/TemplateStepsWorld.h"

namespace template_test {

using namespace engine;
using Pelmora::AnimationCase;
using Pelmora::AnimationConfig;
using Pelmora::DragThenAnimateGroupStep;

class GroupStepTest : public TemplateStepsWorld {
protected:
    // Case 0: targets A (-2, 2), B (0, 3.5) and C (2, 2); case 1: D, whose box overlaps A, alone.
    // Each target has a hint; every animation is 0.5 s with "hit" at 0.25; a timed vibration cue
    // of 40 ms at 0.1 s. Until StartLevel the members are the template's objects, then the live ones.
    void SetUp() override {
        TemplateStepsWorld::SetUp();
        tool = kit().Tool("Tools/Tool", {3, -6, 0});
        a = kit().Target("Monster/A", {-2, 2, 0}, {1, 1});
        b = kit().Target("Monster/B", {0, 3.5f, 0}, {1, 1});
        c = kit().Target("Monster/C", {2, 2, 0}, {1, 1});
        d = kit().Target("Monster/D", {-2.2f, 2.2f, 0}, {1, 1});
        step = kit().Step<DragThenAnimateGroupStep>("Group");  // no intro: the bar comes in at once
        step->_itemIndex = 0;
        step->_draggableItem = tool;
        step->_startAnimationSound = "SFX_Bounce";
        AnimationCase first;
        first.AnimationConfigs = {Config("spot_a", a, "A"), Config("spot_b", b, "B"), Config("spot_c", c, "C")};
        AnimationCase second;
        second.AnimationConfigs = {Config("spot_c", d, "D")};
        step->_animationCase = {first, second};
        step->_vibrateDatas = {Pelmora::PlayVibrationData{false, "", 0.1f, 40}};
        kit().Step<road_test::ProbeStep>("Next");
    }
    AnimationConfig Config(const char* animation, Collider2D* target, const std::string& hint) {
        AnimationConfig config;
        config.AnimationName = animation;
        config.IdleAnimationName = "happy";
        config.Target = target;
        config.IsUsingTutorial = true;
        hints[hint] = kit().Hint("Hints/" + hint, {});
        config.TutorialObject = hints[hint];
        return config;
    }
    void StartLevel() {
        Play();
        tool = Live<Pelmora::DraggableItem>("Tools/Tool");
        a = Live<BoxCollider2D>("Monster/A");
        b = Live<BoxCollider2D>("Monster/B");
        c = Live<BoxCollider2D>("Monster/C");
        d = Live<BoxCollider2D>("Monster/D");
        for (auto& [name, hint] : hints) hint = Live("Hints/" + name);
        step = Live<DragThenAnimateGroupStep>("Steps/Group");
    }
    // Drops the tool on a target and lets its animation (0.5 s) play out.
    void DropAndPlay(Collider2D& target) {
        Drop(*tool, target);
        Frames(32);
    }
    std::string ShownHints() const {
        std::string shown;
        for (const auto& [name, hint] : hints)
            if (hint->activeSelf()) shown += name;
        return shown;
    }
    bool Completed() const { return step->completeCount() > 0; }

    Pelmora::DraggableItem* tool = nullptr;
    BoxCollider2D *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
    DragThenAnimateGroupStep* step = nullptr;
    std::map<std::string, GameObject*> hints;
};

TEST_F(GroupStepTest, TheFirstDropOnTheFirstTargetOfACaseChoosesItAndTheEarlierCaseWinsOnOverlap) {
    StartLevel();
    TapItem(0);
    WaitForTool(*tool);
    EXPECT_EQ(ShownHints(), "A");  // before the choice: the first config of the first case

    Drop(*tool, *b);  // B is no case's first target: nothing, the tool goes home
    EXPECT_TRUE(tool->gameObject().activeSelf());
    EXPECT_EQ(step->CurrentCase(), nullptr);
    EXPECT_EQ(TrackName(0), "idle");

    Drop(*tool, Vector2{-2.1f, 2.1f});  // on A and D at once
    ASSERT_NE(step->CurrentCase(), nullptr);
    EXPECT_EQ(step->CurrentCase(), &step->_animationCase[0]);
    EXPECT_FALSE(tool->gameObject().activeSelf());
    EXPECT_EQ(TrackName(0), "spot_a");
    EXPECT_FALSE(Track(0)->Loop());
    EXPECT_TRUE(step->_animationCase[0].AnimationConfigs[0].IsAnimationPlayed);
    EXPECT_EQ(Plays(ESound::SFX_Bounce), 1);
}

TEST_F(GroupStepTest, EachTargetOfTheCasePlaysOnceInAnyOrderWithTheHintOfTheCountAndTheStepCompletesAfterTheLast) {
    StartLevel();
    TapItem(0);
    DropAndPlay(*a);
    EXPECT_EQ(TrackName(0), "happy");  // the idle after the target's animation
    WaitForTool(*tool);
    EXPECT_EQ(ShownHints(), "B");  // count 1: the second config's hint

    DropAndPlay(*c);  // out of order
    WaitForTool(*tool);
    EXPECT_EQ(ShownHints(), "C");  // count 2: the third config's hint, though B is still to play
    DropAndPlay(*c);  // played already: nothing
    EXPECT_TRUE(tool->gameObject().activeSelf());
    EXPECT_FALSE(Completed());

    Drop(*tool, *b);
    EXPECT_EQ(TrackName(0), "spot_b");
    Frames(32);
    EXPECT_TRUE(Completed());
    EXPECT_EQ(TrackName(0), "happy");
    EXPECT_EQ(Plays(ESound::SFX_Bounce), 3);
    EXPECT_EQ(device.Vibrations(), (std::vector<int64_t>{40, 40, 40}));  // the timed cue, once per animation
}

TEST_F(GroupStepTest, AFinishedStepLeavesItsSharedToolToTheNextStep) {
    step->_animationCase.resize(1);
    step->_animationCase[0].AnimationConfigs.resize(1);  // one target: A
    StartLevel();
    TapItem(0);
    DropAndPlay(*a);
    ASSERT_TRUE(Completed());
    for (auto& [name, hint] : hints) hint->SetActive(false);

    // A later step brings the same tool in: the finished step shows no hint and plays nothing.
    tool->gameObject().SetActive(true);
    WaitForTool(*tool);
    EXPECT_EQ(ShownHints(), "");
    Drop(*tool, *a);
    EXPECT_TRUE(tool->gameObject().activeSelf());
    EXPECT_EQ(TrackName(0), "happy");
}

TEST_F(GroupStepTest, WithoutTheItemBarTheToolComesInAtTheStartWithItsFirstHint) {
    step->_isShowItemBarWhenStart = false;
    step->_itemIndex = -1;
    StartLevel();
    EXPECT_TRUE(tool->gameObject().activeSelf());
    EXPECT_EQ(ShownHints(), "A");
    Drop(*tool, *a);
    Frames(32);
    WaitForTool(*tool);
    EXPECT_EQ(ShownHints(), "");  // without the bar, later arrivals show no hint
}

}  // namespace template_test

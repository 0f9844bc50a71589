// Madam's steps: the glue's passes with their own animations, idles and hints; the syringe's and
// the magnifying glass's circle hint around the hold, and the syringe's one hint per target after
// 0.6 s.
#include <gtest/gtest.h>

#include "src/levels/Madam/Step_1/GlueStep.h"
#include "src/levels/Madam/Step_4/SyringeStep.h"
#include "src/levels/Madam/Step_5/MagnifyingGlassStep.h"
#include "tests/levels/LevelStepsWorld.h"

namespace {

using namespace Pelmora::Madam;
using engine::Vector2;
using engine::Vector3;

const Vector3 kToolHome{3, -5, 0};

class MadamSteps : public level_test::LevelStepsWorld {
protected:
    void SetUp() override {
        LevelStepsWorld::SetUp();
        for (const char* name : {"glue_1", "glue_2", "glue_3"}) data->AddAnimation(name, 0.5f);
        for (const char* name : {"after_1", "after_2", "after_3"}) data->AddAnimation(name, 2.0f);
    }
    bool Shown(const std::string& path) const { return Live(path)->activeSelf(); }

    // A merge step of type T on bar button 0 with one target per x, each with its own hint.
    template <class T>
    T* Merge(const std::vector<float>& xs) {
        auto* step = kit().Step<T>("Merge");
        step->_isPlayIntro = true;
        step->_itemIndex = 0;
        step->_tool = kit().Tool("Tools/Tool", kToolHome);
        step->_holdToAction = kit().Object("Hold", {}, false)->template AddComponent<Pelmora::HoldObject>();
        step->_goCircleTutorial = kit().Hint("Hints/Circle", {0, 3, 0});
        for (size_t i = 0; i < xs.size(); ++i) {
            const std::string n = std::to_string(i);
            step->_mergeAnimConfigs.push_back({"merge_end", "wait", "final", kit().Target("Monster/Target" + n, {xs[i], 3, 0}, {1, 1})});
            step->_tutorialObjects.push_back(kit().Hint("Hints/Target" + n, {xs[i], 3, 0}));
        }
        return step;
    }
    Pelmora::DraggableItem* tool() const { return Live<Pelmora::DraggableItem>("Tools/Tool"); }
};

TEST_F(MadamSteps, EachGluePassPlaysItsOwnAnimationAndIdleAndTheToolComesBackHomeUntilTheLast) {
    kit().Target("Monster/Face", {0, 3, 0});
    auto* glue = kit().Tool("Tools/Glue", kToolHome);
    glue->_isPlayDisappearAnimation = false;
    auto* step = kit().Step<GlueStep::GlueStep>("Glue");
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    step->_draggableItem = glue;
    step->_target = kit().Find<engine::Collider2D>("Monster/Face");
    for (int i = 1; i <= 3; ++i)
        step->_animStrings.push_back({"glue_" + std::to_string(i), "after_" + std::to_string(i),
                                      kit().Hint("Hints/Pass" + std::to_string(i), {0, 3, 0})});
    Play();
    auto* live = Live<Pelmora::DraggableItem>("Tools/Glue");
    TapItem(0);
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        WaitForTool(*live);
        EXPECT_NEAR(live->transform().position().x, kToolHome.x, 1e-4) << n;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(Shown("Hints/Pass" + std::to_string(k)), k == i) << n;  // only this pass's
        if (i == 1) {
            // A pick-up hides every pass's hint, not only the current one's.
            Live("Hints/Pass3")->SetActive(true);
            PickUp(*live);
            for (int k = 1; k <= 3; ++k) EXPECT_FALSE(Shown("Hints/Pass" + std::to_string(k)));
            gestures.Release();
            WaitForTool(*live);
        }
        Drop(*live, Vector2{0, 3});
        EXPECT_EQ(Track0(), "glue_" + n);
        Frames(31);
        EXPECT_EQ(Track0(), "after_" + n);
        EXPECT_TRUE(Track(0)->Loop());
        EXPECT_EQ(stepEvents, i == 3 ? 1 : 0);
    }
    Frames(40);
    EXPECT_FALSE(live->gameObject().activeSelf());
}

TEST_F(MadamSteps, TheSyringeShowsOnlyTheCurrentTargetsHintAfterSixTenthsAndItsCircleUntilThePress) {
    Merge<SyringeStep::SyringeStep>({-1.5f, 1.5f});
    Play();
    TapItem(0);
    Frames(33);  // the hint waits 0.6 s
    EXPECT_FALSE(Shown("Hints/Target0"));
    Frames(5);
    EXPECT_TRUE(Shown("Hints/Target0"));
    EXPECT_FALSE(Shown("Hints/Target1"));

    const size_t vibrations = Vibrations();
    Drop(*tool(), Vector2{-1.5f, 3});
    EXPECT_EQ(Vibrations(), vibrations + 1);
    EXPECT_EQ(device.Vibrations().back(), SyringeStep::SyringeStep::kVibrationMs);
    EXPECT_TRUE(Shown("Hints/Circle"));
    gestures.Press(kHoldPoint);
    EXPECT_FALSE(Shown("Hints/Circle"));
    Frames(10);
    gestures.Release();
    EXPECT_FALSE(Shown("Hints/Circle"));  // a release does not bring it back
    HoldFrames(40);                       // past "end": the merge plays out
    auto* live = Live<SyringeStep::SyringeStep>("Steps/Merge");
    ASSERT_TRUE(world.StepUntil([&] { return live->currentIndex() == 1; }, 2));

    // The next target: its own hint, 0.6 s after the tool was armed again; a pick-up before then
    // keeps it away.
    Frames(37);
    EXPECT_TRUE(Shown("Hints/Target1"));
    EXPECT_FALSE(Shown("Hints/Target0"));
    Live("Hints/Target1")->SetActive(false);
    Drop(*tool(), Vector2{1.5f, 3});
    EXPECT_TRUE(Shown("Hints/Circle"));
    HoldFrames(70);
    ASSERT_TRUE(world.StepUntil([&] { return stepEvents == 1; }, 2));
    EXPECT_FALSE(Shown("Hints/Target1"));
}

TEST_F(MadamSteps, APickUpBeforeSixTenthsKeepsTheSyringesHintAway) {
    Merge<SyringeStep::SyringeStep>({0});
    Play();
    TapItem(0);
    PickUp(*tool());  // the tool slides in in 0.5 s: picked up before the hint's 0.6 s
    Frames(40);
    EXPECT_FALSE(Shown("Hints/Target0"));
}

TEST_F(MadamSteps, TheMagnifyingGlassBuzzesAndShowsItsCircleAtTheDropAndHidesItAtThePress) {
    Merge<MagnifyingGlassStep::MagnifyingGlassStep>({0});
    Play();
    TapItem(0);
    const size_t vibrations = Vibrations();
    Drop(*tool(), Vector2{0, 3});
    EXPECT_EQ(Vibrations(), vibrations + 1);
    EXPECT_TRUE(Shown("Hints/Circle"));
    EXPECT_EQ(TrackName(0), "merge_end");
    gestures.Press(kHoldPoint);
    EXPECT_FALSE(Shown("Hints/Circle"));
    gestures.Release();
    EXPECT_FALSE(Shown("Hints/Circle"));
}

}  // namespace

// Worker's nail step: the nails pulled strictly in list order, their names built from the base
// names and the nail's number, the first one mixed in, the puller's home kept between nails, and
// "idle8" with the blood once the step has completed.
#include <gtest/gtest.h>

#include "src/levels/Worker/PullNailStep.h"
#include "tests/levels/LevelStepsWorld.h"

namespace {

using namespace Pelmora::Worker;
using engine::Vector2;
using engine::Vector3;

const Vector3 kPullerHome{3, -5, 0};

class WorkerSteps : public level_test::LevelStepsWorld {
protected:
    void SetUp() override {
        LevelStepsWorld::SetUp();
        // Short pulls: the puller is armed again before its trip home could be over.
        for (const char* name : {"pull2", "pull3", "pull4"}) data->AddAnimation(name, 0.3f);
        for (const char* name : {"rest4", "rest5", "rest6", PullNailStep::kFinalIdleAnimation}) data->AddAnimation(name, 2.0f);
    }

    // Three nails side by side above the monster, each with its circle; then a probe step.
    void BuildNails() {
        auto* step = kit().Step<PullNailStep>("Nails");
        step->_isPlayIntro = true;
        step->_itemIndex = 0;
        step->_animationName = "pull";
        step->_idleAnimationName = "rest";
        step->_idleMixDuration = 0.3f;
        step->_draggableItem = kit().Tool("Tools/Puller", kPullerHome);
        step->_scratchCardBlood = kit().Object("Monster/Blood", {0, 2, 0}, false);
        for (int i = 0; i < 3; ++i) {
            const Vector3 at{-2.0f + 2.0f * static_cast<float>(i), 3, 0};
            step->_listTarget.emplace_back(kit().Target("Monster/Nail" + std::to_string(i), at, {0.8f, 0.8f}));
            step->_listCircleTutorial.emplace_back(kit().Hint("Hints/Nail" + std::to_string(i), at));
        }
        kit().Step<road_test::ProbeStep>("Next");
    }
    Pelmora::DraggableItem* puller() const { return Live<Pelmora::DraggableItem>("Tools/Puller"); }
    bool Shown(const std::string& path) const { return Live(path)->activeSelf(); }
    void DropOnNail(int i) { Drop(*puller(), Vector2{-2.0f + 2.0f * static_cast<float>(i), 3}); }
};

TEST_F(WorkerSteps, TheNailsArePulledInListOrderEachWithItsNumberedAnimationAndIdleThenIdle8) {
    BuildNails();
    Play();
    TapItem(0);
    struct Nail {
        const char* animation;
        const char* idle;
        float mix;
    };
    const Nail nails[] = {{"pull2", "rest4", 0.2f}, {"pull3", "rest5", 0}, {"pull4", "rest6", 0}};
    for (int i = 0; i < 3; ++i) {
        WaitForTool(*puller());
        EXPECT_NEAR(puller()->transform().position().x, kPullerHome.x, 1e-4) << i;  // home kept
        EXPECT_NEAR(puller()->transform().position().y, kPullerHome.y, 1e-4) << i;
        EXPECT_TRUE(Shown("Hints/Nail" + std::to_string(i)));
        if (i < 2) {
            DropOnNail(i + 1);  // a later nail: nothing
            Frames(2);
            EXPECT_TRUE(puller()->gameObject().activeSelf());
            EXPECT_NE(Track0(), nails[i + 1].animation);
            EXPECT_TRUE(Shown("Hints/Nail" + std::to_string(i)));  // a pick-up hides no circle
            WaitForTool(*puller());
        }
        DropOnNail(i);
        EXPECT_FALSE(puller()->gameObject().activeSelf());
        EXPECT_FALSE(Shown("Hints/Nail" + std::to_string(i)));
        ASSERT_EQ(Track0(), nails[i].animation);
        EXPECT_FLOAT_EQ(Track(0)->MixDuration(), nails[i].mix);
        EXPECT_FALSE(Shown("Monster/Blood"));
        Frames(19);
        if (i < 2) {
            EXPECT_EQ(Track0(), nails[i].idle);
            EXPECT_TRUE(Track(0)->Loop());
            EXPECT_FLOAT_EQ(Track(0)->MixDuration(), 0.3f);
            EXPECT_TRUE(Shown("Hints/Nail" + std::to_string(i + 1)));
        }
    }
    EXPECT_EQ(stepEvents, 1);
    EXPECT_EQ(Track0(), PullNailStep::kFinalIdleAnimation);
    EXPECT_TRUE(Track(0)->Loop());
    EXPECT_TRUE(Shown("Monster/Blood"));
}

TEST_F(WorkerSteps, TheNailStepNamesEveryNumberedAnimationForTheLevelsChecks) {
    BuildNails();
    Pelmora::StepReferences refs;
    kit().Find<PullNailStep>("Steps/Nails")->ListReferences(refs);
    std::vector<std::string> names;
    for (const auto& a : refs.animations) names.push_back(a.name);
    EXPECT_EQ(names, (std::vector<std::string>{"pull2", "rest4", "pull3", "rest5", "pull4", "rest6", "idle8"}));
}

}  // namespace

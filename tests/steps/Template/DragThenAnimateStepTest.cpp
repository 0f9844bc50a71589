// DragThenAnimateStep: the tool's arrival and its hints, drops off and on the target, the
// animation, the idle and the completion, and what a finished step leaves on a shared tool.
#include "src/steps/Template/DragThenAnimateStep.h"
#include "tests/steps/Template/TemplateWorld.h"

namespace template_test {

using engine::Vector2;
using engine::Vector3;
using Pelmora::DragThenAnimateStep;

class DragThenAnimateStepTest : public TemplateWorld {
protected:
    void SetUp() override {
        TemplateWorld::SetUp();
        data->AddAnimation("brush", 1.0f);
        data->AddAnimation("clean_idle", 2.0f);
    }
    // Brush (bar 0, intro): the brush at (3, -6) onto the mouth at (0, 2.5); its hint.
    DragThenAnimateStep* Brush(bool withBar = true) {
        auto* step = kit().Step<DragThenAnimateStep>("Brush");
        step->_isPlayIntro = withBar;
        step->_isShowItemBarWhenStart = withBar;
        step->_itemIndex = withBar ? 0 : -1;
        step->_animationName = "brush";
        step->_idleAnimationName = "clean_idle";
        step->_draggableItem = kit().Tool("Tools/Brush", {3, -6, 0});
        step->_target = kit().Target("Monster/Mouth", {0, 2.5f, 0}, {1, 1});
        step->_tutorialObjects = {kit().Hint("Hints/Brush", {3, -5, 0})};
        return step;
    }
    void Arrive() {
        Frames(181);  // the intro's 3 s: the bar takes taps
        TapItem(0);
        Frames(31);   // the brush slides in
    }
    Pelmora::DraggableItem* brush() const { return Live<Pelmora::DraggableItem>("Tools/Brush"); }
    engine::GameObject* hint() const { return Live("Hints/Brush"); }
    const Vector2 kMouth{0, 2.5f};
};

TEST_F(DragThenAnimateStepTest, TheToolSlidesInOnTheTapAndItsHintsShowOnceItHasArrived) {
    Brush();
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    Frames(181);
    TapItem(0);
    EXPECT_TRUE(brush()->gameObject().activeSelf());
    EXPECT_FALSE(hint()->activeSelf());
    Frames(31);
    EXPECT_TRUE(hint()->activeSelf());
    EXPECT_EQ(brush()->transform().position(), Vector3(3, -6, 0));
}

TEST_F(DragThenAnimateStepTest, ADropOffTheTargetSendsTheToolHomeWithoutTheHintsAndADropOnItPlaysAndCompletes) {
    Brush();
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    Arrive();

    // The tool's centre on the mouth, its tip (0.5 above) beyond the mouth's top edge: off target.
    DropToolAt("Tools/Brush", kMouth + Vector2{0, 0.9f});
    EXPECT_TRUE(brush()->gameObject().activeSelf());
    EXPECT_FALSE(hint()->activeSelf());
    EXPECT_EQ(Track0(), "idle");
    Frames(60);
    EXPECT_EQ(brush()->transform().position(), Vector3(3, -6, 0));
    EXPECT_FALSE(hint()->activeSelf());  // not shown again

    // The tip just inside the mouth's bottom edge, the tool's centre below the mouth: on target.
    DropToolAt("Tools/Brush", kMouth - Vector2{0, 0.45f});
    EXPECT_FALSE(brush()->gameObject().activeSelf());
    EXPECT_EQ(Track0(), "brush");
    Frames(60);
    EXPECT_EQ(stepEvents, 1);
    EXPECT_EQ(Track0(), "clean_idle");
}

TEST_F(DragThenAnimateStepTest, WithoutTheBarTheToolComesAndTheHintsShowAtTheStart) {
    Brush(false);
    Play();
    EXPECT_TRUE(brush()->gameObject().activeSelf());
    EXPECT_TRUE(hint()->activeSelf());
}

TEST_F(DragThenAnimateStepTest, AFinishedStepNoLongerHearsItsToolAndTheToolSentHomeStaysHome) {
    Brush();
    // A later step that uses the same brush through the kit's own path.
    auto* again = kit().Step<road_test::ProbeStep>("Again");
    again->label = "again";
    Play();
    Arrive();
    DropToolAt("Tools/Brush", kMouth);
    Frames(61);
    ASSERT_EQ(stepEvents, 1);

    // The level sends the switched-off brush home at once and brings it back later.
    brush()->ReturnDefaultPosition(true);
    Frames(40);
    EXPECT_EQ(brush()->transform().position(), Vector3(3, -6, 0));
    brush()->gameObject().SetActive(true);
    Frames(31);
    EXPECT_EQ(brush()->transform().position(), Vector3(3, -6, 0));
    EXPECT_FALSE(hint()->activeSelf());  // the finished step shows no hints on its arrival
    EXPECT_EQ(brush()->OnAppearComplete.Count() + brush()->OnPickUp.Count() + brush()->OnDrop.Count(), 0u);
    DropToolAt("Tools/Brush", kMouth);
    Frames(61);
    EXPECT_EQ(stepEvents, 1);
    EXPECT_EQ(Track0(), "clean_idle");
}

}  // namespace template_test

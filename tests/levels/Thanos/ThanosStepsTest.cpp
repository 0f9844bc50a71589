// Thanos's steps: the bump frozen away by 3 s of contact in all, the drop that ends the spray step
// once, and the face mask taken with the tweezers and placed on contact, as a step and as a bonus.
#include "platform/render/sprite_renderer.h"
#include "src/levels/Minion/PreMoveInStep.h"
#include "src/levels/Thanos/ApplyAFaceMaskAdsStep.h"
#include "src/levels/Thanos/ApplyAFaceMaskStep.h"
#include "src/levels/Thanos/ApplyColdSprayStep.h"
#include "src/levels/Thanos/Bump.h"
#include "src/levels/Thanos/Tweezers.h"
#include "tests/levels/LevelWorld.h"

namespace level_test {
namespace {

using engine::Vector2;
using engine::Vector3;
namespace Thanos = Pelmora::Thanos;

class ColdSprayTest : public LevelWorld {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        for (const char* a : {"idle2", "cold", "idle3"}) data->AddAnimation(a, 1.0f);
        data->AddAnimation("cold2", 1.0f);
        auto* step = kit().Step<Thanos::ApplyColdSprayStep>("Spray");  // bar 0, intro
        step->_isPlayIntro = true;
        step->_itemIndex = 0;
        step->_draggableItem = kit().Tool("Tools/Spray", {3, -6, 0});
        step->_bumpTarget = kit().Target("Monster/Bump", {0, 4, 0}, {0.8f, 0.8f});
        auto* bump = kit().Find("Monster/Bump")->AddComponent<Thanos::Bump>();
        bump->_eyeTransform = &kit().Object("Monster/Bump/Look", {0, 4, 0})->transform();
        step->_bumpObj = bump;
        kit().Step<road_test::ProbeStep>("Next");
        Play();
        ArriveAtBar(0);
    }
    Thanos::ApplyColdSprayStep* spray() const { return Live<Thanos::ApplyColdSprayStep>("Steps/Spray"); }
    float BumpScale() const { return Live("Monster/Bump/Look")->transform().localScale().x; }
    // Holds the spray on the bump for `frames` frames (after the frame that brings it there).
    void OnBump(int frames) {
        HoldTipAt("Tools/Spray", {0, 4});
        Frames(frames);
    }
    void OffBump() { HoldTipAt("Tools/Spray", {2, 1}, 2); }
};

TEST_F(ColdSprayTest, ShortTouchesAddUpToThreeSecondsAndEachLiftPausesTheBumpWhereItIs) {
    OnBump(60);
    EXPECT_EQ(Track0(), "cold");
    OffBump();
    EXPECT_EQ(Track0(), "idle2");
    const float paused = BumpScale();
    EXPECT_LT(paused, 1.0f);
    Frames(60);
    EXPECT_EQ(BumpScale(), paused);
    Let();
    EXPECT_EQ(Track0(), "idle");
    Frames(40);
    EXPECT_EQ(BumpScale(), paused);

    OnBump(60);  // 2 s of contact so far
    OffBump();
    OnBump(50);
    EXPECT_FALSE(spray()->IsCompleted());
    Frames(15);  // 3 s of contact in all
    EXPECT_TRUE(spray()->IsCompleted());
    EXPECT_EQ(BumpScale(), 0.0f);
    EXPECT_EQ(Track0(), "cold");  // until the drop
    Frames(30);
    EXPECT_EQ(Track0(), "cold");
    EXPECT_EQ(stepEvents, 0);
}

TEST_F(ColdSprayTest, TheDropAfterTheBumpIsGoneSlidesTheSprayFifteenLeftOnceThenColdTwoThenTheStepAndIdleThree) {
    OnBump(190);
    ASSERT_TRUE(spray()->IsCompleted());
    Let();
    const Vector3 dropped = PositionOf("Tools/Spray");
    EXPECT_FALSE(Live<Pelmora::DraggableItem>("Tools/Spray")->dragHandler()->enabled());
    // A second drop while it leaves: the spray takes no press, and the step is ended only once.
    gestures.Tap(PositionOf("Tools/Spray").xy());
    Frames(29);
    EXPECT_NEAR(PositionOf("Tools/Spray").x, dropped.x - 15, 1e-3f);
    EXPECT_FALSE(Active("Monster/Bump"));
    EXPECT_EQ(Track0(), "cold2");
    EXPECT_EQ(stepEvents, 0);
    Frames(61);
    EXPECT_EQ(stepEvents, 1);
    EXPECT_EQ(Track0(), "idle3");
    Frames(120);
    EXPECT_EQ(stepEvents, 1);
}

// The mask steps: the tweezers at (3, -6), the tray at (-3, -5.5) with the mask at (-3, -5.2), the
// face at (0, 2.5).
class FaceMaskTest : public LevelWorld {
protected:
    void SetUp() override {
        LevelWorld::SetUp();
        data->AddAnimation("mask", 1.0f);
        data->AddAnimation("idle_mask", 2.0f);
    }
    template <class Step>
    Step* MaskStep(const std::string& name) {
        auto* step = kit().Step<Step>(name);
        step->_animationName = "mask";
        step->_idleAnimationName = "idle_mask";
        auto* tweezers = kit().Tool<Thanos::Tweezers>("Tools/Tweezers", {3, -6, 0});
        tweezers->_pliersOpen = kit().Object("Tools/Tweezers/Open", {3, -6, 0});
        tweezers->_pliersClosed = kit().Object("Tools/Tweezers/Closed", {3, -6, 0}, false);
        engine::GameObject* tray = kit().Tray("Tray", {-3, -5.5f, 0});
        step->_trayMask = tray->AddComponent<Pelmora::MinionLevel::PreMoveInStep>();
        tray->SetActive(false);
        tweezers->_maskTarget = kit().Target("Tray/Mask", {-3, -5.2f, 0}, {1, 0.6f});
        step->_draggableItem = tweezers;
        step->_tweezers = tweezers;
        step->_target = kit().Target("Monster/Face", {0, 2.5f, 0}, {1.6f, 1.2f});
        step->_tutorialObjects = {kit().Hint("Hints/Tray", {-3, -4.5f, 0})};
        return step;
    }
    Thanos::Tweezers* tweezers() const { return Live<Thanos::Tweezers>("Tools/Tweezers"); }
    // The bonus after a first step that is done at once; the live bonus step, its offer up.
    Thanos::ApplyAFaceMaskAdsStep* Gold() {
        kit().Step<road_test::ProbeStep>("First")->_isPlayIntro = true;
        auto* gold = MaskStep<Thanos::ApplyAFaceMaskAdsStep>("Gold");
        gold->_adsPanel = kit().AdPanel();
        gold->_tutorialCircle = kit().Hint("Hints/Face", {0, 2.5f, 0});
        kit().Step<road_test::ProbeStep>("Next");
        Play();
        Live<road_test::ProbeStep>("Steps/First")->Finish();
        return Live<Thanos::ApplyAFaceMaskAdsStep>("Steps/Gold");
    }
};

TEST_F(FaceMaskTest, TheFaceTakesTheMaskOnlyFromClosedTweezersOnContactWhileHeldAndTheTrayLeavesRight) {
    auto* mask = MaskStep<Thanos::ApplyAFaceMaskStep>("Mask");  // bar 0, intro
    mask->_isPlayIntro = true;
    mask->_itemIndex = 0;
    mask->_tutorial = kit().Hint("Hints/Face", {0, 2.5f, 0});
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    ArriveAtBar(0);
    EXPECT_EQ(PositionOf("Tray"), Vector3(-3, -5.5f, 0));
    EXPECT_TRUE(Active("Hints/Tray"));

    HoldTipAt("Tools/Tweezers", {0, 2.5f});  // on the face without the mask: nothing
    Frames(5);
    EXPECT_TRUE(Active("Tools/Tweezers"));
    EXPECT_EQ(Track0(), "idle");
    Let();
    Frames(60);

    HoldTipAt("Tools/Tweezers", {-3, -5.2f});
    Frames(1);
    EXPECT_TRUE(tweezers()->IsDetect());
    EXPECT_FALSE(Active("Tray/Mask"));
    EXPECT_FALSE(Active("Tools/Tweezers/Open"));
    EXPECT_TRUE(Active("Tools/Tweezers/Closed"));
    EXPECT_TRUE(Active("Hints/Face"));
    Let();  // a drop does nothing: the tweezers go home with the mask
    Frames(60);
    EXPECT_EQ(Track0(), "idle");

    HoldTipAt("Tools/Tweezers", {0, 2.5f}, 20);
    Frames(1);
    EXPECT_FALSE(Active("Tools/Tweezers"));  // placed while still held
    EXPECT_FALSE(Active("Hints/Face"));
    EXPECT_EQ(Track0(), "mask");
    Frames(30);
    EXPECT_EQ(PositionOf("Tray"), Vector3(7, -5.5f, 0));
    Let();
    Frames(31);
    EXPECT_EQ(stepEvents, 1);
    EXPECT_EQ(Track0(), "idle_mask");
}

TEST_F(FaceMaskTest, TheBonusDeclinedCompletesAtOnceAndNeverShowsTheTweezersOrTheTray) {
    auto* live = Gold();

    live->HandleWatchAdsButtonClicked(false);
    EXPECT_EQ(stepEvents, 2);
    Frames(120);
    EXPECT_FALSE(Active("Tools/Tweezers"));
    EXPECT_FALSE(Active("Tray"));
}

TEST_F(FaceMaskTest, TheBonusWatchedBringsTheToolsPointEightSecondsLaterAndPlaysLikeTheStep) {
    auto* live = Gold();

    live->HandleWatchAdsButtonClicked(true);
    EXPECT_TRUE(live->IsWatchedAds());
    Frames(47);
    EXPECT_FALSE(Active("Tray"));
    Frames(1);  // 0.8 s
    EXPECT_TRUE(Active("Tray"));
    EXPECT_TRUE(Active("Tools/Tweezers"));
    Frames(31);
    EXPECT_TRUE(Active("Hints/Tray"));
    HoldTipAt("Tools/Tweezers", {-3, -5.2f});
    Frames(1);
    EXPECT_TRUE(Active("Hints/Face"));
    EXPECT_FALSE(Active("Hints/Tray"));
    HoldTipAt("Tools/Tweezers", {0, 2.5f}, 20);
    Frames(1);
    EXPECT_FALSE(Active("Tools/Tweezers"));
    EXPECT_FALSE(Active("Hints/Face"));
    EXPECT_EQ(Track0(), "mask");
    Let();
    Frames(60);
    EXPECT_EQ(stepEvents, 2);
    EXPECT_EQ(Track0(), "idle_mask");
    EXPECT_EQ(PositionOf("Tray"), Vector3(7, -5.5f, 0));
}

}  // namespace
}  // namespace level_test

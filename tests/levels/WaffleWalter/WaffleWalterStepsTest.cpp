// WaffleWalter's steps: the halves of the head on the wrong and the right targets, one at a time,
// each landing in view on its bone with its own attach animation and track, in either order; the
// left-body drawing by the bonus answer.
#include <gtest/gtest.h>

#include "content/kit/ScratchLayer.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/tween/tween.h"
#include "src/levels/WaffleWalter/AttachHeadStep.h"
#include "src/levels/WaffleWalter/DrawLeftBodyStep.h"
#include "tests/levels/LevelStepsWorld.h"

namespace {

using namespace Pelmora::WaffleWalter;
using engine::Vector2;
using engine::Vector3;

// World positions shared by a half's target, its attached copy and its bone. A test that drops a
// half there can therefore check the landing against the same point.
const Vector3 kLeftSpot{-1, 4, 0};
const Vector3 kRightSpot{1, 4, 0};

class WaffleWalterSteps : public level_test::LevelStepsWorld {
protected:
    void SetUp() override {
        LevelStepsWorld::SetUp();
        data->AddBone("root");
        // Bone positions are relative to the monster, so its (0, 2) is taken off: the left spot
        // (-1, 4) becomes (-1, 2). Once a follower is on, the attached half then stays on its spot
        // instead of jumping.
        data->AddBone("head_left", (kLeftSpot - Vector3{0, 2, 0}).xy(), "root");  // the monster stands at (0, 2)
        data->AddBone("head_right", (kRightSpot - Vector3{0, 2, 0}).xy(), "root");
        data->AddAnimation(AttachHeadStep::kLeftAttachAnimation, 1.0f);
        data->AddAnimation(AttachHeadStep::kRightAttachAnimation, 1.0f);
        data->AddAnimation(AttachHeadStep::kDoneIdleAnimation, 2.0f);
    }

    void BuildHead() {
        kit().Target("Monster/TargetLeft", kLeftSpot, {1, 1});
        kit().Target("Monster/TargetRight", kRightSpot, {1, 1});
        kit().Tray("Tray", {0, -4, 0})->SetActive(false);
        auto* step = kit().Step<AttachHeadStep>("Head");
        step->_isPlayIntro = true;
        step->_itemIndex = 0;
        step->_tray = &kit().Find("Tray")->transform();
        step->_targetHeadLeft = kit().Find<engine::BoxCollider2D>("Monster/TargetLeft");
        step->_targetHeadRight = kit().Find<engine::BoxCollider2D>("Monster/TargetRight");
        for (bool left : {true, false}) {
            const std::string side = left ? "Left" : "Right";
            auto* half = kit().Tool("Tray/" + side, {left ? -1.2f : 1.2f, -4, 0});
            // The halves come and go with the tray, so their own appear and disappear animations
            // are off, and they are switched on from the start under a tray that is still
            // inactive.
            half->_isPlayAppearAnimation = half->_isPlayDisappearAnimation = false;
            half->gameObject().SetActive(true);
            engine::GameObject* attached = kit().Object("Monster/Attached" + side, left ? kLeftSpot : kRightSpot, false);
            auto* follower = attached->AddComponent<spine::BoneFollower>();
            follower->skeletonRenderer = kit().monster();
            follower->boneName = left ? "head_left" : "head_right";
            follower->set_enabled(false);
            (left ? step->_headPartLeft : step->_headPartRight) = half;
            (left ? step->_attachedHeadLeft : step->_attachedHeadRight) = attached;
            (left ? step->_attachHeadLeftFollower : step->_attachHeadRightFollower) = follower;
        }
    }
    Pelmora::DraggableItem* Half(bool left) const { return Live<Pelmora::DraggableItem>(left ? "Tray/Left" : "Tray/Right"); }
    engine::GameObject* Attached(bool left) const { return Live(left ? "Monster/AttachedLeft" : "Monster/AttachedRight"); }
    // The first argument picks the half and the second the target, so DropOn(true, false) puts the
    // left half on the right target.
    void DropOn(bool left, bool onLeftTarget) { Drop(*Half(left), Vector2{onLeftTarget ? kLeftSpot.xy() : kRightSpot.xy()}); }
};

class Halves : public WaffleWalterSteps, public ::testing::WithParamInterface<bool> {};

TEST_P(Halves, EachHalfCountsOnlyOnItsOwnTargetAndTheOtherWaitsForItsAttachAnimation) {
    const bool first = GetParam();  // true: the left half first
    BuildHead();
    Play();
    TapItem(0);
    engine::Transform& tray = Live("Tray")->transform();
    EXPECT_FLOAT_EQ(tray.position().x, AttachHeadStep::kTrayFromX);
    // Neither half can be taken while the tray slides in; 31 frames, just over half a second,
    // bring the tray to x 0.
    EXPECT_FALSE(Half(true)->dragHandler()->enabled() || Half(false)->dragHandler()->enabled());
    Frames(31);
    EXPECT_NEAR(tray.position().x, 0, 1e-4);

    // For the left half first this is DropOn(true, false), for the right half first DropOn(false,
    // true): the wrong target in both orders.
    DropOn(first, !first);  // on the other half's target: back to the tray, still draggable
    Frames(40);
    EXPECT_TRUE(Half(first)->gameObject().activeSelf());
    EXPECT_TRUE(Half(first)->dragHandler()->enabled());
    EXPECT_FALSE(Attached(first)->activeSelf());

    for (bool left : {first, !first}) {
        const int track = left ? AttachHeadStep::kLeftTrack : AttachHeadStep::kRightTrack;
        const char* attach = left ? AttachHeadStep::kLeftAttachAnimation : AttachHeadStep::kRightAttachAnimation;
        // The baseline is taken anew for each half, so one more vibration is expected both times,
        // while the drop sound is counted from the start of the test and goes from 1 to 2.
        const size_t vibrations = Vibrations();
        DropOn(left, left);
        EXPECT_FALSE(Half(left)->gameObject().activeSelf());
        EXPECT_TRUE(Attached(left)->activeSelf());
        EXPECT_FALSE(Half(!left)->dragHandler()->enabled());  // one half at a time
        // The attach animation begins on landing, not on the drop, so the wait covers the flight
        // and the checks after it see the landed state.
        ASSERT_TRUE(world.StepUntil([&] { return TrackName(track) == attach; }, 3));
        // Landed: in view, on its bone, with its sound and buzz.
        EXPECT_TRUE(Attached(left)->activeSelf());
        EXPECT_TRUE(Attached(left)->GetComponent<spine::BoneFollower>()->enabled());
        EXPECT_NEAR(Attached(left)->transform().position().x, (left ? kLeftSpot : kRightSpot).x, 1e-4);
        EXPECT_EQ(Plays(ESound::SFX_Drop_2), left == first ? 1 : 2);
        EXPECT_EQ(Vibrations(), vibrations + 1);
        EXPECT_FALSE(Track(track)->Loop());
        // Halfway through the 1 s attach animation the other half is still locked. With 31 more
        // frames, 61 in all, the animation is over and that half can be dragged. After the second
        // half the loop ends here, and the 31 frames below finish its animation.
        Frames(30);
        if (left == first) {
            EXPECT_FALSE(Half(!left)->dragHandler()->enabled());
            Frames(31);  // the attach animation has ended
            EXPECT_TRUE(Half(!left)->dragHandler()->enabled());
        }
    }
    Frames(31);
    EXPECT_EQ(TrackName(1), "");
    EXPECT_EQ(TrackName(2), "");
    EXPECT_EQ(TrackName(0), AttachHeadStep::kDoneIdleAnimation);
    EXPECT_EQ(stepEvents, 0);  // the tray is leaving
    // Completion waits for the tray to leave: the step still reports nothing while the tween runs,
    // and the tray ends kTrayLeaveDistance to the left of 0.
    EXPECT_TRUE(engine::Tween::IsTweening(tray.gameObject()));
    ASSERT_TRUE(world.StepUntil([&] { return stepEvents == 1; }, 1));
    EXPECT_NEAR(tray.position().x, -AttachHeadStep::kTrayLeaveDistance, 1e-4);
    EXPECT_TRUE(Attached(true)->activeSelf() && Attached(false)->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Order, Halves, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "LeftFirst" : "RightFirst"; });

class LeftBody : public WaffleWalterSteps, public ::testing::WithParamInterface<bool> {};

TEST_P(LeftBody, TheDrawingRunsOnlyAfterAWatchedOffer) {
    const bool watched = GetParam();
    kit().Step<road_test::ProbeStep>("First")->_isPlayIntro = true;
    level_test::AnsweredOffer* offer = Offer(watched);
    // The layer sits at the monster's origin, which stands at (0, 2), so the pen's tip aimed at
    // that point below lands in its middle.
    engine::GameObject* body = content::BuildScratchLayer(world, kit().monster()->transform(), "Body", {0, 0, 0},
                                                          {0.4f, 0.4f}, scratch::ScratchMode::Restore, 0.95f);
    auto* step = kit().Step<DrawLeftBodyStep>("Draw");
    step->_isShowItemBarWhenStart = false;
    step->_adsStep = offer;
    step->_scratchingAnimation = "happy";
    step->_draggableItem = kit().Tool("Tools/Pen", {3, -5, 0});
    step->_scratchHandlers = {body->GetComponent<Pelmora::ScratchHandler>()};
    Play();
    Live<road_test::ProbeStep>("Steps/First")->Finish();
    auto* pen = Live<Pelmora::DraggableItem>("Tools/Pen");
    if (!watched) {
        // A decline completes the step at once: the first step, the offer and the drawing make
        // three, and the pen is off.
        EXPECT_EQ(stepEvents, 3);
        EXPECT_FALSE(pen->gameObject().activeSelf());
        return;
    }
    EXPECT_EQ(stepEvents, 2);
    // Picking the pen up already starts the animation, before the tip is moved to the layer. The
    // step then completes after the pen is released.
    PickUp(*pen);
    EXPECT_EQ(Track0(), "happy");
    TipTo(*pen, {0, 2});
    gestures.Release();
    ASSERT_TRUE(world.StepUntil([&] { return stepEvents == 3; }, 1));
}

INSTANTIATE_TEST_SUITE_P(Answer, LeftBody, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Watched" : "Declined"; });

}  // namespace

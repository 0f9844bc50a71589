// Ambalabu's steps: the eye's leftover dirt, the look-alike slapper's glide, the bonus slapper
// (its glide in, its home where the glide ends, its glide to the slap and the extra eye) and the
// core's 6 s shake before its tool can be used.
#include <gtest/gtest.h>

#include "platform/tween/tween.h"
#include "src/levels/Ambalabu/RemoveCoreStep.h"
#include "src/levels/Ambalabu/RemoveEyeDirtStep.h"
#include "src/levels/Ambalabu/SlapFliesAdsStep.h"
#include "src/levels/Ambalabu/SlapFliesStep.h"
#include "tests/levels/LevelStepsWorld.h"

namespace {

using namespace Pelmora::Ambalabu;
using engine::Vector2;
using engine::Vector3;

// Adds the animations these steps refer to by name to the shared level world. Tests build their
// objects and steps first, call Play, and from then on reach the running objects by path through
// Live.
class AmbalabuSteps : public level_test::LevelStepsWorld {
protected:
    void SetUp() override {
        LevelStepsWorld::SetUp();
        // One second each, which is why waits of up to 2 s for a step to complete are enough. No
        // test assigns idle7 to a step; the core step goes to it by itself after its intro.
        for (const char* name : {"dirt", "slap", "slap_idle", "core", "core_idle", "idle7"}) data->AddAnimation(name, 1.0f);
        // Longer than the others, with an event at 0.5 s that the core test uses to trigger a
        // sound.
        data->AddAnimation("core_intro", 2.0f).AddEvent(0.5f, "shake");
    }
    // A first step that the player ends by tapping bar button 0.
    void TapToGoOn() {
        // Takes item 0, so the step that follows it has to use another index.
        auto* first = kit().Step<road_test::ProbeStep>("First");
        first->_isPlayIntro = true;
        first->_itemIndex = 0;
        first->completeOnTap = true;
    }
    Vector2 XY(const std::string& path) const { return Live(path)->transform().position().xy(); }
};

TEST_F(AmbalabuSteps, TheLeftoverDirtShowsOnlyWhileItsStepRunsAndGoesAsTheAnimationStarts) {
    // Added ahead of the dirt step, so there is a stretch of play in which the dirt step has not
    // started yet.
    TapToGoOn();
    kit().Target("Monster/Eye", {1, 4, 0});
    kit().Object("Monster/Dirt", {1, 4, 0});
    auto* step = kit().Step<Step2::RemoveEyeDirtStep>("EyeDirt");
    step->_itemIndex = 1;
    step->_animationName = "dirt";
    step->_draggableItem = kit().Tool("Tools/Cotton", {3, -5, 0});
    step->_target = kit().Find<engine::Collider2D>("Monster/Eye");
    step->_goLeftoverDirt = kit().Find("Monster/Dirt");
    Play();
    // The dirt step is still waiting for its turn, yet it has already hidden its dirt.
    EXPECT_FALSE(Live("Monster/Dirt")->activeSelf());
    // Completes the first step and so starts the dirt step, which shows the dirt before any tool
    // is chosen.
    TapItem(0);
    EXPECT_TRUE(Live("Monster/Dirt")->activeSelf());
    TapItem(1);
    // The drop point is where the eye target was placed.
    Drop(*Live<Pelmora::DraggableItem>("Tools/Cotton"), Vector2{1, 4});
    EXPECT_EQ(Track0(), "dirt");
    EXPECT_FALSE(Live("Monster/Dirt")->activeSelf());
}

TEST_F(AmbalabuSteps, AGoodDropSendsTheLookAlikeFromTheDropToTheSlapInHalfASecondBeforeTheSlapPlays) {
    kit().Target("Monster/Cheek", {-1, 3, 0});
    kit().Object("Props/Flies", {-1, 3.5f, 0});
    kit().Object("Props/SlapPos", {-1, 4, 0});
    kit().Object("Props/Fake", {3, -5, 0});
    auto* step = kit().Step<Step4::SlapFliesStep>("Slap");
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    step->_animationName = "slap";
    step->_idleAnimationName = "slap_idle";
    step->_draggableItem = kit().Tool("Tools/Slapper", {3, -5, 0});
    step->_target = kit().Find<engine::Collider2D>("Monster/Cheek");
    step->_goFlies = kit().Find("Props/Flies");
    step->_tfAnimPos = &kit().Find("Props/SlapPos")->transform();
    step->_goFakeSlapper = kit().Find("Props/Fake");
    Play();
    // The flies are there from the start, while the look-alike stays hidden until a good drop
    // needs it.
    EXPECT_TRUE(Live("Props/Flies")->activeSelf());
    EXPECT_FALSE(Live("Props/Fake")->activeSelf());

    TapItem(0);
    auto* slapper = Live<Pelmora::DraggableItem>("Tools/Slapper");
    WaitForTool(*slapper);
    // The hit point is offset from the tool's own position. Subtracting that offset from the
    // target below makes the tip, not the tool's origin, land on the cheek.
    const Vector3 tip = slapper->HitPointPos() - slapper->transform().position();
    gestures.Press(engine::Gestures::PointOf(slapper->gameObject()));
    gestures.MoveTo(Vector2{-1, 3} - tip.xy(), 10);
    // Read before the release, since the release hides the real slapper and the look-alike has to
    // appear at exactly this spot.
    const Vector2 droppedAt = slapper->transform().position().xy();
    gestures.Release();
    EXPECT_FALSE(slapper->gameObject().activeSelf());
    EXPECT_TRUE(Live("Props/Fake")->activeSelf());
    EXPECT_NEAR((XY("Props/Fake") - droppedAt).Magnitude(), 0, 1e-4);
    // The monster goes on idling during the glide; the slap must not start before the look-alike
    // arrives.
    EXPECT_EQ(Track0(), "idle");
    // At 60 frames a second the half-second glide takes 30 frames, so after 29 it is still under
    // way and one more ends it.
    Frames(29);
    EXPECT_EQ(Track0(), "idle");
    Frames(1);
    EXPECT_NEAR((XY("Props/Fake") - Vector2{-1, 4}).Magnitude(), 0, 1e-4);
    // Everything happens on the frame of arrival: the look-alike and the flies vanish and the slap
    // starts.
    EXPECT_FALSE(Live("Props/Fake")->activeSelf());
    EXPECT_EQ(Track0(), "slap");
    EXPECT_FALSE(Live("Props/Flies")->activeSelf());
    ASSERT_TRUE(world.StepUntil([&] { return stepEvents == 1; }, 2));
    EXPECT_EQ(Track0(), "slap_idle");
}

// The parameter is the answer to the ad offer: true for watched, false for declined.
class BonusSlap : public AmbalabuSteps, public ::testing::WithParamInterface<bool> {};

TEST_P(BonusSlap, WatchedTheSlapperGlidesInAndIsHomeThereDeclinedTheStepCompletesAtOnce) {
    const bool watch = GetParam();
    kit().Target("Monster/Forehead", {0, 4, 0});
    kit().Object("Props/Flies", {0, 4.5f, 0});
    kit().Object("Props/AdsEye", {-1, 4, 0});
    kit().Object("Props/SlapPos", {0, 4.3f, 0});
    auto* slapper = kit().Tool("Tools/Slapper", {3, -5, 0});
    // The tool's own appear animation is switched off, so the positions checked below come from
    // the step's glide.
    slapper->_isPlayAppearAnimation = false;
    auto* step = kit().Step<Step4::SlapFliesAdsStep>("Bonus");
    step->_isPlayIntro = true;
    step->_adsPanel = kit().AdPanel();
    step->_goFlies = kit().Find("Props/Flies");
    step->_goAdsEye = kit().Find("Props/AdsEye");
    step->_animationName = "slap";
    step->_idleAnimationName = "slap_idle";
    step->_tfAnimPos = &kit().Find("Props/SlapPos")->transform();
    step->_draggableItem = slapper;
    step->_target = kit().Find<engine::Collider2D>("Monster/Forehead");
    step->_tutorialObjects = {kit().Hint("Hints/Slapper", {0, 4, 0})};
    Play();
    auto* live = Live<Pelmora::DraggableItem>("Tools/Slapper");
    // Until the offer is answered, the slapper waits switched off and away from its place, and
    // both props are hidden.
    EXPECT_FALSE(live->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(live->transform().position().x, 13);  // 10 to the right of its place
    EXPECT_FALSE(Live("Props/Flies")->activeSelf());
    EXPECT_FALSE(Live("Props/AdsEye")->activeSelf());
    Frames(31 + 121 + 48);  // the panel is up with its close button
    TapUI(watch ? "Canvas/AdPanel/Watch" : "Canvas/AdPanel/Decline");
    EXPECT_EQ(Live<Step4::SlapFliesAdsStep>("Steps/Bonus")->IsWatchedAds(), watch);
    // Declining completes the step at once and leaves the slapper and the flies hidden, so the
    // rest of the test does not apply.
    if (!watch) {
        EXPECT_EQ(stepEvents, 1);
        EXPECT_FALSE(live->gameObject().activeSelf());
        EXPECT_FALSE(Live("Props/Flies")->activeSelf());
        return;
    }
    EXPECT_TRUE(Live("Props/Flies")->activeSelf());
    EXPECT_TRUE(live->gameObject().activeSelf());
    // The hint waits for the glide to end, so it does not point at a tool that is still moving.
    EXPECT_FALSE(Live("Hints/Slapper")->activeSelf());
    Frames(30);  // glided back to its place
    EXPECT_NEAR(live->transform().position().x, 3, 1e-4);
    EXPECT_TRUE(Live("Hints/Slapper")->activeSelf());

    Drop(*live, Vector2{-3, 0});  // a miss: home is its place, not where it was switched on
    WaitForTool(*live);
    // x is 3, not 13: the home position has to be taken at the end of the glide, or a miss would
    // send the tool out of reach.
    EXPECT_NEAR(live->transform().position().x, 3, 1e-4);
    EXPECT_EQ(stepEvents, 0);

    Drop(*live, Vector2{0, 4});
    // Unlike the plain slap step, no look-alike is used here: the slapper itself glides, so it
    // stays visible until it arrives.
    EXPECT_TRUE(live->gameObject().activeSelf());  // gliding to the slap
    Frames(29);
    EXPECT_TRUE(live->gameObject().activeSelf());
    Frames(1);
    EXPECT_NEAR((live->transform().position().xy() - Vector2{0, 4.3f}).Magnitude(), 0, 1e-4);
    EXPECT_FALSE(live->gameObject().activeSelf());
    EXPECT_EQ(Track0(), "slap");
    EXPECT_FALSE(Live("Props/Flies")->activeSelf());
    EXPECT_FALSE(Live("Props/AdsEye")->activeSelf());
    ASSERT_TRUE(world.StepUntil([&] { return stepEvents == 1; }, 2));
    EXPECT_EQ(Track0(), "slap_idle");
    // The extra eye is the result of the slap, so it was still hidden when the slap began and
    // shows once the step is complete.
    EXPECT_TRUE(Live("Props/AdsEye")->activeSelf());
}

// Names the two runs by their answer instead of by a bare index.
INSTANTIATE_TEST_SUITE_P(Answers, BonusSlap, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Watched" : "Declined"; });

TEST_F(AmbalabuSteps, TheCoreToolComesOnlyAfterTheIntroWhileTheMonsterShakesForSixSeconds) {
    kit().Target("Monster/Core", {0, 3, 0});
    auto* step = kit().Step<Step5::RemoveCoreStep>("Core");
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    step->_animationName = "core";
    step->_idleAnimationName = "core_idle";
    step->_draggableItem = kit().Tool("Tools/Tweezers", {3, -5, 0});
    step->_target = kit().Find<engine::Collider2D>("Monster/Core");
    step->_tutorialObjects = {kit().Hint("Hints/Tweezers", {0, 3, 0})};
    step->_introAnim = "core_intro";
    Pelmora::PlaySoundData crack;
    crack.IsPlayByEvent = true;
    // Matches the event in core_intro, so the sound is due 0.5 s into the intro.
    crack.EventName = "shake";
    crack.SoundPlayConfig.SoundName = "SFX_Brain_break";
    step->_introSoundDatas = {crack};
    Pelmora::PlayVibrationData rumble;
    // Starts 0.1 s into the intro and lasts 500 ms.
    rumble.PlayAfter = 0.1f;
    rumble.Duration = 500;
    step->_introVibrateDatas = {rumble};
    Play();
    auto* tweezers = Live<Pelmora::DraggableItem>("Tools/Tweezers");
    // Kept from before the shake, to measure the displacement and to check that the monster comes
    // back to it.
    const Vector3 home = monster()->transform().position();

    TapItem(0);
    EXPECT_EQ(Track0(), "core_intro");
    EXPECT_TRUE(engine::Tween::IsTweening(monster()->gameObject()));
    // Half a second in: past the rumble's 0.1 s delay and up to the animation's event at 0.5 s.
    Frames(30);
    EXPECT_GT((monster()->transform().position() - home).Magnitude(), 0);  // shaking
    EXPECT_EQ(device.Vibrations().back(), 500);
    EXPECT_EQ(Plays(ESound::SFX_Brain_break), 1);
    EXPECT_FALSE(tweezers->gameObject().activeSelf());  // nothing to pick up during the intro
    // The intro animation lasts 2 s and 0.5 s of it has passed, so 3 s is ample. The tool becomes
    // available here, well before the shake ends.
    ASSERT_TRUE(world.StepUntil([&] { return Track0() == "idle7"; }, 3));
    EXPECT_TRUE(tweezers->gameObject().activeSelf());
    WaitForTool(*tweezers);
    EXPECT_TRUE(Live("Hints/Tweezers")->activeSelf());
    EXPECT_TRUE(engine::Tween::IsTweening(monster()->gameObject()));  // the shake lasts its 6 s

    // More than 1.5 s of the 6 s shake is already over, so 5 s covers the rest. Waiting it out
    // also brings the target back to the point used for the drop.
    ASSERT_TRUE(world.StepUntil([&] { return !engine::Tween::IsTweening(monster()->gameObject()); }, 5));
    EXPECT_NEAR((monster()->transform().position() - home).Magnitude(), 0, 1e-4);
    Drop(*tweezers, Vector2{0, 3});
    EXPECT_EQ(Track0(), "core");
    ASSERT_TRUE(world.StepUntil([&] { return stepEvents == 1; }, 2));
    EXPECT_EQ(Track0(), "core_idle");
}

}  // namespace

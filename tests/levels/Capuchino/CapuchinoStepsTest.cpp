// Capuchino's steps: the double speed while the towel is held, the beam and its 50 ms vibrations,
// the sprite cycle, the ping-pong bat, the billiard buttons with and without their cue, and the
// coffee's pour sound by the bonus answer.
#include <gtest/gtest.h>

#include "content/kit/ScratchLayer.h"
#include "platform/render/sprite_renderer.h"
#include "src/levels/Capuchino/Step1/CleanBloodStep.h"
#include "src/levels/Capuchino/Step2/RemoveScarStep.h"
#include "src/levels/Capuchino/Step2/SpriteSwap.h"
#include "src/levels/Capuchino/Step4/PingPongStep.h"
#include "src/levels/Capuchino/Step5/AdsBilliardStep.h"
#include "src/levels/Capuchino/Step5/BilliardStep.h"
#include "src/levels/Capuchino/Step6/PourCoffeeStep.h"
#include "tests/levels/LevelStepsWorld.h"

namespace {

using namespace Pelmora::Capuchino;
using engine::Vector2;
using engine::Vector3;

// Base for this level's tests. It registers the clips they share and adds builders for scratch
// layers, shot buttons and sound cues. PickUp() and TipTo() drive the held tools, while TapAt()
// clicks a button wherever it is at that moment. Completion is read from `stepEvents`, and
// animation changes from Track0().
class CapuchinoSteps : public level_test::LevelStepsWorld {
protected:
    void SetUp() override {
        LevelStepsWorld::SetUp();
        for (const char* name : {"wipe", "beam", "scar_gone", "ping", "shot_idle"}) data->AddAnimation(name, 1.0f);
        // Registered apart from the others because it carries an event. "hit" at 0.5 s is halfway
        // through the clip and drives the sound cue that plays by event.
        data->AddAnimation("shot", 1.0f).AddEvent(0.5f, "hit");
    }
    // A scratch layer under the monster at a world point.
    engine::GameObject* Layer(const std::string& name, Vector2 at, Vector2 size) {
        // The layer hangs under the monster, so the world point is turned into an offset from it.
        // With the monster at y 2, a layer wanted at y 3 is placed at 1.
        const Vector3 monster = kit().monster()->transform().position();
        return content::BuildScratchLayer(world, kit().monster()->transform(), name, Vector3{at.x, at.y, 0} - monster, size);
    }
    // Starts inactive and has the collider and click handler that a tap needs. The step under test
    // is expected to show it and slide it in.
    engine::GameObject* ShotButton(const std::string& path, Vector3 at) {
        engine::GameObject* go = kit().Object(path, at, false);
        go->AddComponent<engine::BoxCollider2D>()->size = {1.2f, 1.2f};
        go->AddComponent<Pelmora::ClickHandler>();
        return go;
    }
    // With an event name the cue waits for that event of the animation; without one it is timed by
    // `after`.
    Pelmora::PlaySoundData Sound(const char* name, float after, const char* eventName = nullptr) {
        Pelmora::PlaySoundData cue;
        cue.IsPlayByEvent = eventName != nullptr;
        if (eventName) cue.EventName = eventName;
        cue.PlayAfter = after;
        cue.SoundPlayConfig.SoundName = name;
        return cue;
    }
    // Takes the position at the time of the call, so it also hits a button that is still sliding.
    void TapAt(const std::string& path) { gestures.Tap(engine::Gestures::PointOf(*Live(path))); }
};

// Picks the towel up twice, once dropping it with nothing wiped and once after wiping, to show
// that the speed is set again on the second pick-up and reset by both kinds of drop.
TEST_F(CapuchinoSteps, TheMonsterRunsAtDoubleSpeedWhileTheTowelIsHeldAndAtOneAfterEachDrop) {
    engine::GameObject* blood = Layer("Blood", {0, 3}, {0.4f, 0.4f});
    auto* step = kit().Step<Step1::CleanBloodStep>("Blood");
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    step->_scratchingAnimation = "wipe";
    step->_idleAnimation = "idle";
    step->_draggableItem = kit().Tool("Tools/Towel", {3, -5, 0});
    step->_scratchHandlers = {blood->GetComponent<Pelmora::ScratchHandler>()};
    Play();
    auto* towel = Live<Pelmora::DraggableItem>("Tools/Towel");
    TapItem(0);

    PickUp(*towel);
    EXPECT_EQ(Track0(), "wipe");
    EXPECT_FLOAT_EQ(monster()->timeScale, 2);
    const float before = monster()->AnimationState().GetCurrent(0)->TrackTime();
    Frames(30);
    // 30 frames are 0.5 s, and at a time scale of 2 the track advances 1.0 s.
    EXPECT_NEAR(monster()->AnimationState().GetCurrent(0)->TrackTime() - before, 1.0f, 1e-4);  // 0.5 s held
    gestures.Release();  // nothing wiped yet
    EXPECT_EQ(Track0(), "idle");
    EXPECT_FLOAT_EQ(monster()->timeScale, 1);

    PickUp(*towel);
    EXPECT_FLOAT_EQ(monster()->timeScale, 2);
    // The layer is 0.4 square around this point, so one visit of the tip is enough to clean it.
    TipTo(*towel, {0, 3});
    gestures.Release();
    EXPECT_FLOAT_EQ(monster()->timeScale, 1);
    ASSERT_TRUE(world.StepUntil([&] { return stepEvents == 1; }, 1));
}

// Cleans the scar in two holds. The drop in between shows that the beam goes off with the laser
// and that a partly cleaned scar does not complete the step.
TEST_F(CapuchinoSteps, TheBeamShowsWhileTheLaserIsHeldEachReportVibratesAndTheEndAnimationFollowsTheCompletion) {
    // 1.6 wide around x 0, so it runs from -0.8 to 0.8. One visit does not clean it; the tip goes
    // to -0.6, then 0.6, then 0.
    engine::GameObject* scar = Layer("Scar", {0, 3}, {1.6f, 0.4f});
    auto* laser = kit().Tool("Tools/Laser", {3, -5, 0});
    auto* step = kit().Step<Step2::RemoveScarStep>("Scar");
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    step->_scratchingAnimation = "beam";
    step->_idleAnimation = "idle";
    step->_endStepAnim = "scar_gone";
    step->_draggableItem = laser;
    step->_scratchHandlers = {scar->GetComponent<Pelmora::ScratchHandler>()};
    step->_goBeamFx = kit().Object("Tools/Laser/Beam", {3, -4.5f, 0}, false);
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    auto* live = Live<Pelmora::DraggableItem>("Tools/Laser");
    TapItem(0);

    PickUp(*live);
    EXPECT_TRUE(Live("Tools/Laser/Beam")->activeSelf());
    const size_t before = Vibrations();
    TipTo(*live, {-0.6f, 3});  // one end of the scar
    // The number of reports depends on how the drag crosses the layer, so the check asks for at
    // least one.
    const size_t reports = Vibrations() - before;
    EXPECT_GE(reports, 1u);
    EXPECT_EQ(device.Vibrations().back(), 50);
    gestures.Release();
    EXPECT_FALSE(Live("Tools/Laser/Beam")->activeSelf());
    EXPECT_EQ(stepEvents, 0);

    PickUp(*live);
    EXPECT_TRUE(Live("Tools/Laser/Beam")->activeSelf());
    TipTo(*live, {0.6f, 3});
    TipTo(*live, {0, 3});
    ASSERT_TRUE(Live<Pelmora::ScratchHandler>("Monster/Scar")->IsClean());
    gestures.Release();
    EXPECT_FALSE(Live("Tools/Laser/Beam")->activeSelf());
    ASSERT_TRUE(world.StepUntil([&] { return stepEvents == 1; }, 1));
    EXPECT_EQ(Track0(), "scar_gone");  // set after the next step has started
    // The next step starts in the very frame in which this one completes.
    EXPECT_EQ(Live<road_test::ProbeStep>("Steps/Next")->startFrame, frame());
}

TEST_F(CapuchinoSteps, TheSpriteCycleShowsEachSpriteAQuarterOfASecondInOrderAndRestartsOnEachEnable) {
    engine::GameObject* go = engine::GameObject::Create(world, "Beam");
    // Kept inactive while the fields are filled, so that the component is first enabled with its
    // sprites and renderer in place.
    go->SetActive(false);
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    auto* swap = go->AddComponent<Step2::SpriteSwap>();
    swap->_spriteList = {engine::Sprite("a"), engine::Sprite("b"), engine::Sprite("c")};
    swap->_srUseToSwap = sr;
    go->SetActive(true);
    std::string shown;
    // Reads the sprite at 0, 15, 30 and 45 frames, a quarter of a second apart, which gives a, b,
    // c and then a again. The wait after the last reading ends at frame 60, on b.
    for (int i = 0; i < 4; ++i) {
        shown += sr->sprite->name;
        Frames(15);
    }
    EXPECT_EQ(shown, "abca");
    EXPECT_EQ(sr->sprite->name, "b");
    swap->set_enabled(false);
    Frames(30);
    EXPECT_EQ(sr->sprite->name, "b");  // stopped
    swap->set_enabled(true);
    EXPECT_EQ(sr->sprite->name, "a");
    // 14 frames stay on the first sprite and the 15th changes it, so the time spent before the
    // stop is not carried over.
    Frames(14);
    EXPECT_EQ(sr->sprite->name, "a");
    Frames(1);
    EXPECT_EQ(sr->sprite->name, "b");  // afresh from the first
}

TEST_F(CapuchinoSteps, ASpriteCycleWithoutSpritesWarnsAndShowsNothing) {
    engine::GameObject* go = engine::GameObject::Create(world, "Beam");
    go->SetActive(false);
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    go->AddComponent<Step2::SpriteSwap>()->_srUseToSwap = sr;
    go->SetActive(true);
    Frames(2);
    // Compares the whole list after two frames, so the warning has to come once and not once a
    // frame.
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{"SpriteSwap 'Beam': no sprites to swap"});
    EXPECT_FALSE(sr->sprite.has_value());
}

// Covers the bat's two changes: it slides in when the tool's item is tapped, and it is hidden when
// the drop on the hand starts the animation.
TEST_F(CapuchinoSteps, TheBatComesInWithTheToolAndGoesWhenTheMonsterPlays) {
    kit().Target("Monster/Hand", {-2, 1, 0});
    kit().Object("Props/Bat", {-2.5f, -2.5f, 0});
    auto* step = kit().Step<Step4::PingPongStep>("PingPong");
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    step->_animationName = "ping";
    step->_draggableItem = kit().Tool("Tools/Ball", {3, -5, 0});
    step->_target = kit().Find<engine::Collider2D>("Monster/Hand");
    step->_goBat = kit().Find("Props/Bat");
    Play();
    engine::GameObject* bat = Live("Props/Bat");
    EXPECT_FALSE(bat->activeSelf());
    // Its place is x -2.5, so it waits 10 to the right until the tap.
    EXPECT_FLOAT_EQ(bat->transform().position().x, 7.5f);

    TapItem(0);
    EXPECT_TRUE(bat->activeSelf());
    Frames(30);
    EXPECT_NEAR(bat->transform().position().x, -2.5f, 1e-4);
    Drop(*Live<Pelmora::DraggableItem>("Tools/Ball"), Vector2{-2, 1});
    EXPECT_EQ(Track0(), "ping");
    EXPECT_FALSE(bat->activeSelf());
}

class Billiard : public CapuchinoSteps, public ::testing::WithParamInterface<bool> {};

// Both variants tap the button as early as the step allows. Without a cue that is during the
// slide; with one, the button is not shown until the cue has arrived.
TEST_P(Billiard, TheButtonTakesItsClickAtOnceWithoutACueAndOnceTheCueHasArrivedWithOne) {
    const bool withCue = GetParam();
    ShotButton("Props/Button", {2, -3, 0});
    if (withCue) kit().Object("Props/Cue", {1, -2.5f, 0});
    auto* step = kit().Step<Step5::BilliardStep>("Billiard");
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    step->_buttonObject = kit().Find<Pelmora::ClickHandler>("Props/Button");
    // Left unset in the variant without a cue; the step takes that as having none.
    if (withCue) step->_tfCue = &kit().Find("Props/Cue")->transform();
    step->_shootingAnimation = "shot";
    step->_idleAnimation = "shot_idle";
    // One cue is timed at 0.3 s and the other plays on "hit" at 0.5 s, so the punch has to come
    // first.
    step->_soundDatas = {Sound("SFX_Punch", 0.3f), Sound("SFX_Bounce", 0, "hit")};
    Play();
    engine::GameObject* button = Live("Props/Button");
    // The button starts 10 to the right of its place at x 2, as the cue does from x 1.
    EXPECT_FLOAT_EQ(button->transform().position().x, 12);
    if (withCue) {
        EXPECT_FALSE(Live("Props/Cue")->activeSelf());
        EXPECT_FLOAT_EQ(Live("Props/Cue")->transform().position().x, 11);
    }

    TapItem(0);
    // 8 frames after the tap the button is already out if there is no cue, and still hidden if
    // there is one.
    Frames(8);
    EXPECT_EQ(button->activeSelf(), !withCue);
    if (withCue) {
        EXPECT_TRUE(Live("Props/Cue")->activeSelf());
        ASSERT_TRUE(world.StepUntil([&] { return button->activeSelf(); }, 1));
        EXPECT_NEAR(Live("Props/Cue")->transform().position().x, 1, 1e-4);
        EXPECT_NEAR(button->transform().position().x, 2, 1e-4);
    }
    TapAt("Props/Button");  // without a cue, while the button still slides in
    // The tap has moved the clock on by a frame, so one frame is taken off to get the time of the
    // press.
    const float pressedAt = engine::Time::time() - road_test::kDt;
    EXPECT_EQ(Track0(), "shot");
    EXPECT_FALSE(button->activeSelf());
    if (withCue) {
        EXPECT_FALSE(Live("Props/Cue")->activeSelf());
    }
    ASSERT_TRUE(world.StepUntil([&] { return stepEvents == 1; }, 2));
    EXPECT_EQ(Track0(), "shot_idle");
    EXPECT_NEAR(TimeOfPlay(ESound::SFX_Punch) - pressedAt, 0.3f, 1e-4);  // the timed cue
    EXPECT_GT(TimeOfPlay(ESound::SFX_Bounce), TimeOfPlay(ESound::SFX_Punch));  // on the "hit" event

    // Moves the camera away by hand, so that its return to y 0 can be put down to the destruction
    // of the level. The same destruction has to stop both sounds, once each.
    mainCamera->CameraTransform()->set_position({0, 3, -10});
    engine::Destroy(level);
    Frames(1);
    EXPECT_FLOAT_EQ(mainCamera->CameraTransform()->position().y, 0);
    EXPECT_EQ(Stops(ESound::SFX_Punch), 1);
    EXPECT_EQ(Stops(ESound::SFX_Bounce), 1);
}

INSTANTIATE_TEST_SUITE_P(Cue, Billiard, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "WithCue" : "WithoutCue"; });

class BonusBilliard : public CapuchinoSteps, public ::testing::WithParamInterface<bool> {};

// Declined, the step completes at once and the button stays hidden. Watched, the button slides in,
// and unlike the plain step's button without a cue it ignores a tap on the way.
TEST_P(BonusBilliard, TheButtonComesOnlyWhenWatchedAndTakesItsClickOnceItHasArrived) {
    const bool watch = GetParam();
    ShotButton("Props/Bonus", {2, -3, 0});
    auto* step = kit().Step<Step5::AdsBilliardStep>("Bonus");
    step->_isPlayIntro = true;
    step->_adsPanel = kit().AdPanel();
    step->_buttonObject = kit().Find<Pelmora::ClickHandler>("Props/Bonus");
    step->_shootingAnimation = "shot";
    step->_idleAnimation = "shot_idle";
    Play();
    engine::GameObject* button = Live("Props/Bonus");
    Frames(31 + 121 + 48);  // the panel is up with its close button
    TapUI(watch ? "Canvas/AdPanel/Watch" : "Canvas/AdPanel/Decline");
    EXPECT_EQ(Live<Step5::AdsBilliardStep>("Steps/Bonus")->IsWatchedAds(), watch);
    if (!watch) {
        EXPECT_EQ(stepEvents, 1);
        Frames(60);
        EXPECT_FALSE(button->activeSelf());
        return;
    }
    EXPECT_TRUE(button->activeSelf());
    // 10 frames in, the slide is under way. With the 20 further down it has had time to end at x
    // 2.
    Frames(10);
    TapAt("Props/Bonus");  // still sliding in: not listened to yet
    EXPECT_EQ(Track0(), "idle");
    Frames(20);
    EXPECT_NEAR(button->transform().position().x, 2, 1e-4);
    TapAt("Props/Bonus");
    EXPECT_EQ(Track0(), "shot");
    ASSERT_TRUE(world.StepUntil([&] { return stepEvents == 1; }, 2));
    EXPECT_EQ(Track0(), "shot_idle");
}

INSTANTIATE_TEST_SUITE_P(Answers, BonusBilliard, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Watched" : "Declined"; });

// Runs the pour for both answers to the offer, which pick different clips with different events.
class PourCoffee : public CapuchinoSteps, public ::testing::WithParamInterface<bool> {};

// The bonus's pour has no "sound1" event: its sound loops until the step is destroyed.
TEST_P(PourCoffee, TheAnswerPicksThePourAndItsEventsStartAndStopThePourSound) {
    const bool watched = GetParam();
    // "sound" at 0.2 s starts the pour sound and "sound1" at 0.6 s stops it. "other" is there to
    // show that an unknown event starts nothing.
    data->AddAnimation("step12_1", 1.0f).AddEvent(0.2f, "sound").AddEvent(0.6f, "sound1").AddEvent(0.7f, "other");
    data->AddAnimation("step12_2", 1.0f).AddEvent(0.2f, "sound");
    // Since C++17 the right side of an assignment is evaluated first, so Offer() has run before
    // the pour step is added. Splitting this line has to keep that order.
    kit().Step<Step6::PourCoffeeStep>("Pour")->_adsStep = Offer(watched);
    kit().Step<road_test::ProbeStep>("After");
    Play();
    EXPECT_EQ(Track0(), watched ? "step12_2" : "step12_1");
    ASSERT_TRUE(world.StepUntil([&] { return stepEvents == 2; }, 2));
    ASSERT_EQ(Plays(ESound::SFX_Watering_Stalk), 1);
    EXPECT_NEAR(TimeOfPlay(ESound::SFX_Watering_Stalk), 0.2f, 1e-4);
    EXPECT_TRUE(audio.plays.back().loop);
    EXPECT_EQ(Stops(ESound::SFX_Watering_Stalk), watched ? 0 : 1);
    EXPECT_EQ(audio.plays.size(), 1u);  // "other" plays nothing
    engine::Destroy(level);
    Frames(1);
    // Destroying the level adds one stop in both cases: from 0 to 1 for the looping bonus pour,
    // and from 1 to 2 for the one its event had already stopped.
    EXPECT_EQ(Stops(ESound::SFX_Watering_Stalk), watched ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Answers, PourCoffee, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Watched" : "Declined"; });

}  // namespace

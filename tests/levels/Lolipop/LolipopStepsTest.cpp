// Lolipop's steps: the grinder's skeleton frozen while not held and its buzz every 5 %, the camera
// back at y 0 when the level is left mid-pan, and the right eye skipped when its offer was declined.
#include <gtest/gtest.h>

#include "content/kit/ScratchLayer.h"
#include "src/levels/Lolipop/Step1/SharpenHeadStep.h"
#include "src/levels/Lolipop/Step3/ClawTurtleStep.h"
#include "src/levels/Lolipop/Step5/AttachRightEyeStep.h"
#include "src/steps/Common/ClickHandler.h"
#include "src/steps/Template/AskForAdsStep.h"
#include "tests/steps/Template/TemplateStepsWorld.h"

namespace {

using namespace Pelmora::Lolipop;
using engine::Vector2;
using engine::Vector3;

// Drives steps of the level with taps and gestures, and reads the outcome from the skeletons, the
// camera and the recorded sounds, vibrations and error lines. Steps and props are wired through
// kit() before Play(); after it the tests look the running objects up by path with Live. Time
// moves in frames, 60 to the second, so a wait of 31 frames ends just past 0.5 s and one of 61
// just past 1 s.
class LolipopSteps : public template_test::TemplateStepsWorld {};

// The time scale of the wheel's track entry is the switch: 0 leaves the animation set but
// standing, 1 lets it run, so the track time adds up the held frames. The second half feeds
// progress in by hand and counts the buzzes.
TEST_F(LolipopSteps, TheGrinderRunsOnlyWhileHeldAndBuzzesAtEveryFivePercent) {
    auto grinderData = std::make_shared<spine::SkeletonData>("grinder");
    grinderData->AddAnimation(Step1::SharpenHeadStep::kGrindingAnimation, 10.0f);
    engine::GameObject* rough = content::BuildScratchLayer(world, kit().monster()->transform(), "Rough", {0, 0, 0}, {2, 2});
    auto* grinder = kit().Tool("Tools/Grinder", {3, -6, 0});
    auto* wheel = kit().Object("Tools/Grinder/Wheel", {3, -6, 0})->AddComponent<spine::SkeletonAnimation>();
    wheel->skeletonDataAsset = grinderData;
    auto* step = kit().Step<Step1::SharpenHeadStep>("Sharpen");
    step->_itemIndex = 0;
    step->_draggableItem = grinder;
    step->_scratchHandlers = {rough->GetComponent<Pelmora::ScratchHandler>()};
    step->_toolAnimation = wheel;
    step->_effectObject = kit().Object("Tools/Grinder/Sparks", {3, -6, 0}, false);
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    auto* skeleton = Live<spine::SkeletonAnimation>("Tools/Grinder/Wheel");
    // Asks for the current entry at each call, so that the checks don't hold on to an entry that
    // has since been replaced.
    auto grinding = [&] { return skeleton->AnimationState().GetCurrent(0); };
    // An assert, because the lines below dereference the entry. It has to be there, frozen, before
    // the bar is even tapped.
    ASSERT_TRUE(grinding());
    EXPECT_EQ(grinding()->TimeScale(), 0);
    auto* tool = Live<Pelmora::DraggableItem>("Tools/Grinder");
    TapItem(0);
    WaitForTool(*tool);
    Frames(30);
    EXPECT_FLOAT_EQ(grinding()->TrackTime(), 0);  // frozen while it waits

    gestures.Press(tool->transform().position().xy());  // away from the layer: no progress
    EXPECT_EQ(grinding()->TimeScale(), 1);
    EXPECT_EQ(Plays(ESound::SFX_Machine), 1);
    Frames(29);
    gestures.Release();
    // The press and the 29 frames make about 30 held frames, or 0.5 s of animation. The margin of
    // 0.02 allows for one frame (0.0167 s) more or less.
    const float ground = grinding()->TrackTime();
    EXPECT_NEAR(ground, 0.5f, 0.02f);
    EXPECT_EQ(Stops(ESound::SFX_Machine), 1);
    Frames(30);
    EXPECT_FLOAT_EQ(grinding()->TrackTime(), ground);  // frozen again, where it stopped
    gestures.Press(tool->transform().position().xy());
    Frames(6);
    EXPECT_GT(grinding()->TrackTime(), ground);  // and on from there
    gestures.Release();

    // Progress reports from 0: a buzz at each rise of 0.05 over the last buzz; the sparks show.
    auto* layer = Live<Pelmora::ScratchHandler>("Monster/Rough");
    // Vibrations from earlier in the test are in the list too, so the buzzes are counted from
    // here.
    const size_t mark = device.Vibrations().size();
    // Each pair is a progress and the total of buzzes after it. 0.06 buzzes and becomes the new
    // base, so 0.1 (a rise of 0.04) is silent and 0.12 (0.06) buzzes. The jump to 0.3 gives one
    // buzz, not one per 5 % passed, and 0.34 is again only 0.04 higher.
    const std::vector<std::pair<float, size_t>> reports{{0.03f, 0}, {0.06f, 1}, {0.1f, 1}, {0.12f, 2}, {0.3f, 3}, {0.34f, 3}};
    for (const auto& [progress, buzzes] : reports) {
        layer->OnScratchProgressChanged.Invoke(progress);
        EXPECT_EQ(device.Vibrations().size() - mark, buzzes) << progress;
    }
    // The sparks were built switched off, so they can only be on here if the step showed them.
    EXPECT_TRUE(Live("Tools/Grinder/Sparks")->activeSelf());
}

// Destroys the level about 10 frames into a pan of roughly 0.5 s, then waits longer than the pan
// had left, so that a callback still pending would have had time to run.
TEST_F(LolipopSteps, LeavingTheLevelDuringTheClawsPanPutsTheCameraBackAndCallsNothingOfIt) {
    data->AddAnimation(Step3::ClawTurtleStep::kGrabAnimation, 1.0f);
    engine::GameObject* button = kit().Object("Props/Drop", {2, 8, 0}, false);
    button->AddComponent<engine::BoxCollider2D>();
    auto* claw = kit().Step<Step3::ClawTurtleStep>("Claw");
    claw->_itemIndex = 0;
    claw->_buttonObject = button->AddComponent<Pelmora::ClickHandler>();
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    engine::Transform& camera = mainCamera->transform();
    const float startY = camera.position().y;
    TapItem(0);
    Frames(10);
    // Both bounds matter: if the pan had not begun or was already over, destroying the level would
    // not test an interrupted one.
    ASSERT_GT(camera.position().y, startY);  // on its way up
    ASSERT_LT(camera.position().y, Step3::ClawTurtleStep::kUpY);

    const size_t errors = log.Errors().size();
    engine::Destroy(level);
    Frames(60);
    // The expected height is a plain 0, not startY, which serves only to show that the camera had
    // moved.
    EXPECT_FLOAT_EQ(camera.position().y, 0);
    // The claw's sound comes later in the pan than the 10 frames played, so a count of 0 shows
    // that the rest of the sequence did not run on without its level.
    EXPECT_EQ(Plays(ESound::SFX_Claw_Move), 0);
    EXPECT_EQ(log.Errors().size(), errors);
}

// The order under test: pan up (0.5 s), grab (1 s), wait for as long as the button is not tapped,
// drop (1 s), idle, pan down (0.5 s), complete.
TEST_F(LolipopSteps, TheClawPansUpGrabsWaitsForTheButtonAndPansBackDown) {
    for (const char* name : {Step3::ClawTurtleStep::kGrabAnimation, Step3::ClawTurtleStep::kWaitAnimation,
                             Step3::ClawTurtleStep::kDropAnimation, Step3::ClawTurtleStep::kIdleAnimation})
        data->AddAnimation(name, 1.0f);
    // Built switched off: the step itself has to show the button once the claw waits, which is
    // checked before the tap.
    engine::GameObject* button = kit().Object("Props/Drop", {2, 8, 0}, false);
    button->AddComponent<engine::BoxCollider2D>()->size = {1.4f, 1.4f};
    auto* claw = kit().Step<Step3::ClawTurtleStep>("Claw");
    claw->_itemIndex = 0;
    claw->_buttonObject = button->AddComponent<Pelmora::ClickHandler>();
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    engine::Transform& camera = mainCamera->transform();
    TapItem(0);
    Frames(31);
    EXPECT_FLOAT_EQ(camera.position().y, Step3::ClawTurtleStep::kUpY);
    EXPECT_EQ(Plays(ESound::SFX_Claw_Move), 1);
    EXPECT_EQ(TrackName(0), Step3::ClawTurtleStep::kGrabAnimation);
    Frames(61);
    EXPECT_EQ(Stops(ESound::SFX_Claw_Move), 1);
    EXPECT_EQ(TrackName(0), Step3::ClawTurtleStep::kWaitAnimation);
    ASSERT_TRUE(Live("Props/Drop")->activeSelf());

    const size_t mark = device.Vibrations().size();
    gestures.Tap({2, 8});
    EXPECT_FALSE(Live("Props/Drop")->activeSelf());
    EXPECT_EQ(device.Vibrations().size() - mark, 1u);
    EXPECT_EQ(device.Vibrations().back(), 150);
    // Calling back() on an empty list is undefined, so the test stops here if nothing was played.
    ASSERT_FALSE(audio.plays.empty());
    EXPECT_EQ(audio.plays.back().sound, ESound::SFX_Drop_2);
    EXPECT_FLOAT_EQ(audio.plays.back().delay, Step3::ClawTurtleStep::kDropSoundDelay);
    EXPECT_EQ(TrackName(0), Step3::ClawTurtleStep::kDropAnimation);
    Frames(61);
    EXPECT_EQ(TrackName(0), Step3::ClawTurtleStep::kIdleAnimation);
    // The idle starts as soon as the drop ends, but the step counts as complete only after the
    // camera is down again.
    EXPECT_EQ(Live<Step3::ClawTurtleStep>("Steps/Claw")->completeCount(), 0);
    Frames(31);
    EXPECT_FLOAT_EQ(camera.position().y, 0);
    EXPECT_EQ(Live<Step3::ClawTurtleStep>("Steps/Claw")->completeCount(), 1);
}

// The eye's step reads the answer from the offer it is linked to by _adsStep. Bar button 0 is not
// tapped in this test, so the step has to complete by itself.
TEST_F(LolipopSteps, TheRightEyeIsSkippedWithoutItsTrayWhenItsOfferWasDeclined) {
    auto* offer = kit().Step<Pelmora::AskForAdsStep>("Offer");
    offer->_adsPanel = kit().AdPanel();
    engine::GameObject* tray = kit().Tray("Trays/Right", {2, -6, 0});
    // Off from the start, so that the check at the end shows the skipped step did not bring the
    // tray in.
    tray->SetActive(false);
    auto* eye = kit().Tool("Trays/Right/Eye", {2, -6, 0});
    auto* right = kit().Step<Step5::AttachRightEyeStep>("RightEye");
    right->_itemIndex = 0;
    right->_adsStep = offer;
    right->_draggableItem = eye;
    right->_target = kit().Target("Monster/Socket", {0, 3, 0});
    right->_trayTransform = &tray->transform();
    right->_circleLine = kit().Object("Monster/Line", {0, 3, 0}, false);
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    ASSERT_TRUE(world.StepUntil([&] { return Live("Canvas/AdPanel/Decline")->activeInHierarchy(); }, 5));
    Frames(60);
    TapUI("Canvas/AdPanel/Decline");
    EXPECT_EQ(Live<Step5::AttachRightEyeStep>("Steps/RightEye")->completeCount(), 1);
    // 40 frames, about 0.67 s, leave time for a late slide or hint to show up before the tray and
    // the line are checked.
    Frames(40);
    EXPECT_FALSE(Live("Trays/Right")->activeSelf());
    EXPECT_FALSE(Live("Monster/Line")->activeSelf());
}

}  // namespace

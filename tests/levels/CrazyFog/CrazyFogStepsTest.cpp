// CrazyFog's steps: the paste at 1 - shown / total and the brushing's end (0.5 s, then 1 s), the
// corn that takes no tap before it has grown, the pupil off and on the eye, and the bonus eye
// that runs without a tap when watched and, declined, completes at once without the bar.
#include <gtest/gtest.h>

#include "content/kit/Showables.h"
#include "platform/render/sprite_renderer.h"
#include "src/levels/CrazyFog/Items/Toothbrush.h"
#include "src/levels/CrazyFog/Steps/BrushTeethStep.h"
#include "src/levels/CrazyFog/Steps/CutCornStep.h"
#include "src/levels/CrazyFog/Steps/PlaceThePupilOnTheEyeStep.h"
#include "src/steps/Common/AlertEffect.h"
#include "src/steps/Common/ClickHandler.h"
#include "src/steps/Common/LevelAdsPanel.h"
#include "tests/levels/LevelStepsWorld.h"

namespace {

using namespace Pelmora::CrazyFogLevel;
using engine::Vector2;
using engine::Vector3;

// Fixture for scenes assembled through kit() before Play(). After Play() the tests look objects up
// again by path with Live() and advance time with Frames(), where 60 frames count as one second,
// so a wait such as 31 frames is half a second plus one frame of slack.
class CrazyFogSteps : public level_test::LevelStepsWorld {
protected:
    float PasteScale() const { return Live("Tools/Brush/Tip/Paste")->transform().localScale().x; }
    bool Shown(const std::string& path) const { return Live<Pelmora::TomLevel::Foam>(path)->IsShowed(); }

    // A tray at (10, -4) holding a pupil that is not draggable until the tray is in.
    void Tray(const std::string& name) {
        // The tray starts off and ten units to the right, so a test can see both the step
        // switching it on and the slide to x = 0.
        kit().Tray("Trays/" + name, {10, -4, 0})->SetActive(false);
        auto* pupil = kit().Tool("Trays/" + name + "/Pupil", {10, -4, 0});
        pupil->_isPlayAppearAnimation = false;
        pupil->_isPlayDisappearAnimation = false;
        // The pupil's own flag is on while its parent tray is off, so switching on the tray is
        // enough to bring the pupil with it.
        pupil->gameObject().SetActive(true);
        pupil->gameObject().GetComponent<Pelmora::DragHandler>()->set_enabled(false);
    }
    // Builds the eye and its tray before the step, because the step's fields are filled by looking
    // those objects up by path. The caller still has to set how the step starts: an intro and a
    // bar index, or an ads step.
    PlaceThePupilOnTheEyeStep* Eye(const std::string& name, Vector3 eyeAt) {
        kit().Target("Monster/" + name + "Eye", eyeAt, {0.6f, 0.6f})->gameObject().SetActive(false);
        Tray(name);
        auto* step = kit().Step<PlaceThePupilOnTheEyeStep>(name);
        step->_steelTray = &kit().Find("Trays/" + name)->transform();
        step->_draggableItem = kit().Find<Pelmora::DraggableItem>("Trays/" + name + "/Pupil");
        step->_targetCollider = kit().Find<engine::Collider2D>("Monster/" + name + "Eye");
        step->_placeAnimationKey = "place";
        step->_completedAnimationKey = "placed";
        step->_notShowAdsAnimationName = "one_eye";
        return step;
    }
};

TEST_F(CrazyFogSteps, ThePasteShrinksToWhatIsLeftAndTheBrushingEndsHalfASecondThenOneSecondAfterTheLastSpot) {
    data->AddAnimation("Idle", 1.0f);
    data->AddAnimation("Brushing", 1.0f);
    data->AddAnimation("Complete", 1.0f);
    kit().Object("Monster/Teeth", {0, 0, 0}, false);
    for (int i = 0; i < 3; ++i)
        content::FoamBlob(kit(), "Monster/Teeth/F" + std::to_string(i), {i - 1.0f, 0, 0},
                          {.triggerTag = "Toothbrush", .size = {0.6f, 0.6f}});
    auto* item = kit().Tool("Tools/Brush", {3, -5, 0});
    engine::GameObject* tip = kit().Find("Tools/Brush/Tip");
    // The tag has to equal the blobs' triggerTag, since that is what lets this tip uncover them.
    tip->set_tag("Toothbrush");
    auto* brush = tip->AddComponent<Toothbrush>();
    brush->_draggableItem = item;
    brush->_toothpasteTf = &kit().Object("Tools/Brush/Tip/Paste", {3, -4.5f, 0})->transform();
    brush->_idleGo = kit().Object("Tools/Brush/Idle", {3, -5, 0});
    brush->_brushingGo = kit().Object("Tools/Brush/Brushing", {3, -5, 0}, false);
    auto* step = kit().Step<BrushTeethStep>("Brush");
    step->_isPlayIntro = true;
    step->_foamContainer = &kit().Find("Monster/Teeth")->transform();
    step->_draggableItem = item;
    step->_toothbrush = brush;
    Play();
    EXPECT_EQ(Track0(), "Idle");
    WaitForTool("Tools/Brush");  // it came by itself

    // The tip sits 0.5 above the point the finger holds, so the finger aims at the target minus
    // this offset: (-1, -0.5) puts the tip on the spot at (-1, 0).
    const Vector2 tipOffset{0, 0.5f};
    // Brushes the spots at x = -1 and 0 and leaves the one at x = 1, so the step is still open
    // when the finger lifts.
    gestures.Press({3, -5}).MoveTo(Vector2{-1, 0} - tipOffset, 10).MoveTo(Vector2{0, 0} - tipOffset, 10);
    EXPECT_EQ(Track0(), "Brushing");
    EXPECT_FALSE(Live("Tools/Brush/Idle")->activeSelf());
    EXPECT_TRUE(Live("Tools/Brush/Brushing")->activeSelf());
    gestures.Release();
    // Gives the paste time to settle at its new size. Two of three spots are shown, so 1 - 2 / 3
    // leaves a third.
    Frames(15);
    EXPECT_NEAR(PasteScale(), 1.0f / 3.0f, 1e-4f);
    EXPECT_EQ(Track0(), "Idle");
    EXPECT_TRUE(Live("Tools/Brush/Idle")->activeSelf());
    EXPECT_EQ(stepEvents, 0);

    // The released brush has to be back home before the next press, which again starts at (3, -5).
    WaitForTool("Tools/Brush");
    gestures.Press({3, -5}).MoveTo(Vector2{1, 0} - tipOffset, 10).Release();
    EXPECT_TRUE(Shown("Monster/Teeth/F2"));
    // The last spot takes the brush away and starts "Complete" in the same moment, while the foam
    // and the step's end wait for their own delays.
    EXPECT_FALSE(Live("Tools/Brush")->activeSelf());
    EXPECT_EQ(Track0(), "Complete");
    // One frame short of 0.5 s (30 frames), which pins the delay to the exact frame when the next
    // one hides the foam.
    Frames(29);
    EXPECT_TRUE(Shown("Monster/Teeth/F0"));
    Frames(1);  // 0.5 s: the foam goes
    EXPECT_FALSE(Shown("Monster/Teeth/F0"));
    EXPECT_FALSE(Shown("Monster/Teeth/F2"));
    // The second wait counts from the moment the foam goes: 59 frames are still too few and the
    // 60th ends the step, 90 frames after the last spot.
    Frames(59);
    EXPECT_EQ(stepEvents, 0);
    Frames(1);  // 1 s later
    EXPECT_EQ(stepEvents, 1);
}

TEST_F(CrazyFogSteps, TheCornTakesNoTapBeforeItHasGrownThenItsCutEndsTheStep) {
    // The event lies inside the clip, so the vibration at 0.2 s and the step's end can be told
    // apart.
    data->AddAnimation("Cut", 1.0f).AddEvent(0.2f, "cut");
    auto corn = std::make_shared<spine::SkeletonData>("corn");
    // The corn has a skeleton of its own, separate from the monster's, and this half-second clip
    // is what the early tap below falls into.
    corn->AddAnimation("Complete", 0.5f);
    engine::GameObject* cornGo = kit().Object("Monster/Corn", {0, 3, 0}, false);
    auto* cornSpine = cornGo->AddComponent<spine::SkeletonAnimation>();
    cornSpine->skeletonDataAsset = spine::SkeletonDataAsset(corn);
    cornGo->AddComponent<engine::BoxCollider2D>();
    auto* step = kit().Step<CutCornStep>("Corn");
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    step->_cornSpine = cornSpine;
    step->_clickHandler = cornGo->AddComponent<Pelmora::ClickHandler>();
    step->_tutorialGo = kit().Hint("Hints/Corn", {0, 3, 0});
    auto* alert = step->gameObject().AddComponent<Pelmora::AlertEffect>();
    Pelmora::PlayVibrationData buzz;
    // Ties the vibration to the "cut" event of the animation instead of to the start of the alert.
    buzz.IsPlayByEvent = true;
    buzz.EventName = "cut";
    buzz.Duration = 70;
    alert->_vibrateDatas = {buzz};
    step->_alertEffect = alert;
    Play();
    TapItem(0);
    EXPECT_TRUE(Live("Monster/Corn")->activeSelf());
    // The corn is already visible here, so being active is not enough to make it tappable. The tap
    // must leave the monster on "idle" and the hint hidden.
    gestures.Tap({0, 3});  // still growing
    Frames(5);
    EXPECT_EQ(Track0(), "idle");
    EXPECT_FALSE(Live("Hints/Corn")->activeSelf());
    // With the 5 frames before, this makes 35, past the 30 that the 0.5 s clip needs. The hint
    // appearing marks the point from which a tap counts.
    Frames(30);  // grown
    EXPECT_TRUE(Live("Hints/Corn")->activeSelf());
    gestures.Tap({0, 3});
    EXPECT_EQ(Track0(), "Cut");
    EXPECT_FALSE(Live("Monster/Corn")->activeSelf());
    EXPECT_FALSE(Live("Hints/Corn")->activeSelf());
    // 20 frames are about 0.33 s: past the event at 0.2 s, yet well before the 1 s clip is over,
    // so the step must still be open.
    Frames(20);
    EXPECT_EQ(device.Vibrations().back(), 70);
    EXPECT_EQ(stepEvents, 0);
    // 65 frames since the tap, just past the 60 of "Cut".
    Frames(45);
    EXPECT_EQ(stepEvents, 1);
}

TEST_F(CrazyFogSteps, APupilDroppedOffTheEyeGoesHomeAndOnTheEyeTheTrayLeaves) {
    data->AddAnimation("place", 0.5f);
    data->AddAnimation("placed", 1.0f);
    auto* step = Eye("Left", {-1, 2, 0});
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    Play();
    TapItem(0);
    EXPECT_TRUE(Live("Trays/Left")->activeSelf());
    Frames(31);
    EXPECT_FLOAT_EQ(Live("Trays/Left")->transform().position().x, 0.0f);
    EXPECT_TRUE(Live("Monster/LeftEye")->activeSelf());
    WaitForTool("Trays/Left/Pupil");

    // Four units to the right of the eye, clear of its collider.
    DropToolAt("Trays/Left/Pupil", {3, 2});
    Frames(60);
    // Home is the pupil's place in the tray after the slide, (0, -4), not the (10, -4) where it
    // was built. A home stored before the slide would send it off to the right.
    EXPECT_EQ(Live("Trays/Left/Pupil")->transform().position().xy(), Vector2(0, -4));
    EXPECT_FLOAT_EQ(Live("Trays/Left")->transform().position().x, 0.0f);
    EXPECT_EQ(stepEvents, 0);

    // Drops the sounds of the failed attempt, so the exact list below covers the good drop alone.
    audio.plays.clear();
    DropToolAt("Trays/Left/Pupil", {-1, 2});
    EXPECT_FALSE(Live("Trays/Left/Pupil")->activeSelf());
    EXPECT_EQ(Track0(), "place");
    EXPECT_EQ(audio.PlayedNames(), (std::vector<std::string>{"SFX_Pick", "SFX_Drop", "SFX_Eyein"}));
    EXPECT_EQ(device.Vibrations().back(), 100);
    // "place" lasts 0.5 s, or 30 frames. By the next frame the tray has left to x = -10, the step
    // is done and "placed" has taken over.
    Frames(31);
    EXPECT_FLOAT_EQ(Live("Trays/Left")->transform().position().x, -10.0f);
    EXPECT_EQ(stepEvents, 1);
    EXPECT_EQ(Track0(), "placed");
}

// The parameter is the player's answer to the offer: true watches the ad, false declines it.
class BonusEye : public CrazyFogSteps, public ::testing::WithParamInterface<bool> {};

TEST_P(BonusEye, WatchedItRunsWithoutATapAndDeclinedItCompletesAtOnceWithoutTheBar) {
    const bool watch = GetParam();
    for (const char* name : {"place", "placed", "one_eye"}) data->AddAnimation(name, 0.5f);
    auto* first = kit().Step<road_test::ProbeStep>("First");  // bar 0, intro: a tap ends it
    first->_isPlayIntro = true;
    first->_itemIndex = 0;
    first->completeOnTap = true;
    auto* offer = kit().Step<Pelmora::AskForAdsStep>("Offer");
    offer->_adsPanel = kit().AdPanel();
    auto* right = Eye("Right", {1, 2, 0});
    right->_isRightEye = true;
    right->_adsStep = offer;
    right->_itemIndex = 1;  // even with a button of its own, the bonus eye never shows the bar
    // Gives the level a step to go on to, so the eye is not the end of the level in either case.
    kit().Step<road_test::ProbeStep>("Last");
    Play();
    TapItem(0);
    Frames(31 + 121);
    TapUI(watch ? "Canvas/AdPanel/Watch" : "Canvas/AdPanel/Decline");
    Frames(1);
    // The true argument includes inactive objects in the search, which is needed because the bar
    // is expected to be switched off.
    auto* bar = level->GetComponentInChildren<Pelmora::LevelItemBar>(true);
    if (!watch) {
        // First, Offer and the eye itself have all ended one frame after the answer. When the ad
        // is watched, the count stands at 2 because the eye still waits for its pupil.
        EXPECT_EQ(stepEvents, 3);
        EXPECT_EQ(Track0(), "one_eye");
        EXPECT_FALSE(Live("Trays/Right")->activeSelf());
    } else {
        EXPECT_EQ(stepEvents, 2);
        EXPECT_TRUE(Live("Trays/Right")->activeSelf());  // no tap needed
        Frames(31);
        WaitForTool("Trays/Right/Pupil");
        DropToolAt("Trays/Right/Pupil", {1, 2});
        Frames(31);
        EXPECT_EQ(stepEvents, 3);
    }
    // Leaves time for a bar that might come up late, in both cases.
    Frames(40);
    EXPECT_FALSE(bar->gameObject().activeSelf());
}

// Bool() runs the test with false and true, and the lambda turns these into the readable suffixes
// "declined" and "watched".
INSTANTIATE_TEST_SUITE_P(Answer, BonusEye, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "watched" : "declined"); });

}  // namespace

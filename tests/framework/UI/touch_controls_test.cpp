// Touch controls: hold buttons, swipe zones, the drag rotator and the joysticks, driven through the
// simulated pointer and the UI event system.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "platform/engine/log.h"
#include "src/framework/UI/HoldClickableButton.h"
#include "src/framework/UI/HoldToScaleButton.h"
#include "src/framework/UI/HoldToTriggerButton.h"
#include "src/framework/UI/Joystick.h"
#include "src/framework/UI/RotateByDrag.h"
#include "src/framework/UI/SwipeZone.h"
#include "tests/platform/ui/ui_test_support.h"

namespace {

using engine::PointerDriver;
using engine::Vector2;
using engine::Vector3;
using uitest::UIWorld;

// The canvas point (0, 0) in screen coordinates. Target places its images there, so an offset from
// kCentre is also an offset from the middle of the target.
const Vector2 kCentre = UIWorld::Screen({0, 0});

struct TouchTest : ::testing::Test {
    UIWorld ui;
    // Bound to the world inside ui, so ui has to be declared before it.
    engine::World& world = ui.world;
    engine::Image* Target(const char* name, Vector2 size = {200, 200}) {
        return ui.AddImage(name, ui.root(), {0, 0}, size);
    }
    // The press takes effect in the first of these frames, and the finger is still down on return.
    // A test ends the touch with Release.
    void Hold(Vector2 at, int frames, float dt) {
        PointerDriver::Press(at);
        world.StepFrames(frames, dt);
    }
    void Release(float dt = 1.0f / 60.0f) {
        PointerDriver::Release();
        // Lifting the pointer only changes its state; the step lets the event system deliver the
        // release.
        world.Step(dt);
    }
};

// ---- Hold buttons ----

TEST_F(TouchTest, AShortPressClicksAndALongOneHoldClicksOnceWhileHeld) {
    auto* button = Target("Hold")->gameObject().AddComponent<Framework::HoldClickableButton>();
    button->_holdDuration = 0.5f;
    int clicks = 0, holds = 0;
    button->OnClicked.Add([&] { ++clicks; });
    button->OnHoldClicked.Add([&] { ++holds; });

    // Held for 3 * 0.1 = 0.3 s, less than the 0.5 s needed, so the release counts as a click.
    Hold(kCentre, 3, 0.1f);
    Release(0.1f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(holds, 0);

    // Another 0.3 s. If the time of the first press were carried over, the total of 0.6 s would
    // already fire the hold here.
    Hold(kCentre, 3, 0.1f);
    EXPECT_EQ(holds, 0);
    world.StepFrames(3, 0.1f);
    EXPECT_EQ(holds, 1) << "while the finger is still down";
    // Half a second more without a release: the hold must not repeat, and letting go afterwards
    // must not add a click.
    world.StepFrames(5, 0.1f);
    Release(0.1f);
    EXPECT_EQ(holds, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, HoldingRepeatsTheClickAtEachDurationAndTheReleaseClicksToo) {
    auto* trigger = Target("Repeat")->gameObject().AddComponent<Framework::HoldToTriggerButton>();
    int clicks = 0;
    trigger->GetComponent<engine::Button>()->onClick.Add([&] { ++clicks; });
    world.Step();
    // The repeats fall at 0.15, 0.30 and 0.45 s, which makes three.
    Hold(kCentre, 10, 0.05f);  // 0.5 s with the default 0.15 s
    EXPECT_EQ(clicks, 3);
    // The release gives the button's ordinary click on top of the repeats.
    Release(0.05f);
    EXPECT_EQ(clicks, 4);
}

TEST_F(TouchTest, ARepeatWaitsWhileTheButtonIsNotInteractableAndKeepsItsTime) {
    auto* trigger = Target("Repeat")->gameObject().AddComponent<Framework::HoldToTriggerButton>();
    // 0.25 and the frame time 0.0625 are exact in binary, so the sums below reach the duration
    // exactly, with no rounding.
    trigger->_holdDuration = 0.25f;
    auto* button = trigger->GetComponent<engine::Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    world.Step();

    Hold(kCentre, 2, 0.0625f);  // 0.125 s held
    button->interactable = false;
    // 0.375 s pass, more than a whole duration, but time does not count while the button can't be
    // used. The 0.125 s from before is neither added to nor cleared.
    world.StepFrames(6, 0.0625f);
    EXPECT_EQ(clicks, 0);
    button->interactable = true;
    // Brings the held time to 0.1875 s, still short of 0.25; the step after it reaches the limit.
    world.Step(0.0625f);
    EXPECT_EQ(clicks, 0);
    world.Step(0.0625f);
    EXPECT_EQ(clicks, 1) << "0.125 s kept + 0.125 s more";
    Release(0.0625f);

    button->interactable = false;
    // The state at the moment of the press decides. Enabling the button afterwards does not start
    // the repeat, although the 0.625 s below would be enough for two.
    Hold(kCentre, 1, 0.0625f);
    button->interactable = true;
    const int before = clicks;
    world.StepFrames(10, 0.0625f);
    EXPECT_EQ(clicks, before) << "a press on a button that was not interactable never repeats";
}

TEST_F(TouchTest, HoldToScaleFollowsTheFingerOnAndOffTheButton) {
    auto* image = Target("Grow");
    auto* scaler = image->gameObject().AddComponent<Framework::HoldToScaleButton>();
    ASSERT_TRUE(image->GetComponent<engine::Button>()) << "the button it needs is added";
    auto scale = [&] { return image->transform().localScale(); };
    const Vector3 big{1.2f, 1.2f, 1.2f};

    PointerDriver::Press(kCentre);
    world.Step();
    EXPECT_EQ(scale(), big);
    // The target is 200 wide, so 400 to the right is well outside it. The finger is still down,
    // yet the scale must go back to normal.
    PointerDriver::Move(kCentre + Vector2{400, 0});
    world.Step();
    EXPECT_EQ(scale(), Vector3::one());
    // Coming back with the same press enlarges the button again; no new press is needed.
    PointerDriver::Move(kCentre);
    world.Step();
    EXPECT_EQ(scale(), big);
    Release();
    EXPECT_EQ(scale(), Vector3::one());

    image->GetComponent<engine::Button>()->interactable = false;
    PointerDriver::Press(kCentre);
    world.Step();
    EXPECT_EQ(scale(), Vector3::one());
    Release();

    image->GetComponent<engine::Button>()->interactable = true;
    PointerDriver::Press(kCentre);
    world.Step();
    // Disabled in the middle of a press. The scale is checked without a step, so it must be reset
    // at once, or the button would stay enlarged.
    scaler->set_enabled(false);
    EXPECT_EQ(scale(), Vector3::one());
    Release();
}

// ---- Swipes ----

struct SwipeCase {
    const char* name;
    Vector2 move;
    // Empty when no swipe is expected. Together with pressed set to false, this describes a move
    // that is too long for a press and too short for a swipe.
    std::optional<Framework::SwipeZone::ESwipeDirection> swipe;
    bool pressed;
};
class Swipes : public TouchTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(Swipes, AReleaseIsASwipeAPressOrNothingByItsDistance) {
    // Large enough to hold each of the moves in the table, so the release also lands inside the
    // zone.
    auto* zone = Target("Zone", {1080, 1920})->gameObject().AddComponent<Framework::SwipeZone>();
    std::vector<Framework::SwipeZone::ESwipeDirection> swipes;
    int presses = 0;
    zone->OnZoneSwiped.Add([&](Framework::SwipeZone::ESwipeDirection d) { swipes.push_back(d); });
    zone->OnZonePressed.Add([&] { ++presses; });
    PointerDriver::Press(kCentre);
    // The press gets its own frame so that its position is recorded as the start before the
    // pointer moves.
    world.Step();
    PointerDriver::Move(kCentre + GetParam().move);
    world.Step();
    Release();
    if (GetParam().swipe) {
        EXPECT_EQ(swipes, std::vector<Framework::SwipeZone::ESwipeDirection>{*GetParam().swipe});
    } else {
        EXPECT_TRUE(swipes.empty());
    }
    EXPECT_EQ(presses, GetParam().pressed ? 1 : 0);
}

using Dir = Framework::SwipeZone::ESwipeDirection;
// A move longer than 50 is a swipe and one shorter than 10 is a press; exactly 50 and exactly 10
// are neither. {40, 50} has length 64 and angle 51.3 degrees, past the 45 degree diagonal, so Up.
// {55, -45} lies at 320.7 degrees, past 315, so Right. {-55, 45} lies at 140.7, past 135, so Left.
INSTANTIATE_TEST_SUITE_P(
    SwipeZone, Swipes,
    ::testing::Values(SwipeCase{"Left", {-60, 0}, Dir::Left, false}, SwipeCase{"Up", {0, 60}, Dir::Up, false},
                      SwipeCase{"Down", {0, -60}, Dir::Down, false}, SwipeCase{"Right", {60, 0}, Dir::Right, false},
                      SwipeCase{"SteepUpRightIsUp", {40, 50}, Dir::Up, false},
                      SwipeCase{"FlatDownRightIsRight", {55, -45}, Dir::Right, false},
                      SwipeCase{"FlatUpLeftIsLeft", {-55, 45}, Dir::Left, false},
                      SwipeCase{"AShortMoveIsAPress", {5, 0}, std::nullopt, true},
                      SwipeCase{"InBetweenIsNothing", {30, 0}, std::nullopt, false},
                      SwipeCase{"FiftyIsNoSwipe", {50, 0}, std::nullopt, false},
                      SwipeCase{"TenIsNoPress", {0, 10}, std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SwipeZone, DirectionsSplitTheTurnAtTheDiagonals) {
    struct Case {
        float angle;
        Dir dir;
    };
    // Each quarter includes its lower bound: 45 is already Up and 315 already Right, which
    // continues through 0 to just below 45. NaN fails every comparison, so it must end as None and
    // not in the last quarter.
    for (const Case& c : {Case{0, Dir::Right}, Case{44.9f, Dir::Right}, Case{45, Dir::Up}, Case{134.9f, Dir::Up},
                          Case{135, Dir::Left}, Case{225, Dir::Down}, Case{314.9f, Dir::Down}, Case{315, Dir::Right},
                          Case{std::nanf(""), Dir::None}})
        EXPECT_EQ(Framework::SwipeZone::DirectionOf(c.angle), c.dir) << c.angle;
}

// ---- Drag rotator ----

TEST_F(TouchTest, ADraggedTurnSlowsDownToRestWithoutTurningBack) {
    auto* rotator = Target("Turntable", {600, 600})->gameObject().AddComponent<RotateByDrag>();
    rotator->axis = Axis::Y;
    rotator->rotationSpeed = 0.5f;
    rotator->rotationDamping = 60;
    auto angle = [&] {
        engine::Quaternion q = rotator->transform().localRotation();
        // For a turn about y alone, q.y is the sine and q.w the cosine of half the angle, hence
        // the factor 2.
        return 2 * std::atan2(q.y, q.w) * engine::kRad2Deg;
    };
    PointerDriver::Press(kCentre);
    world.Step();
    // -12 * rotationSpeed 0.5 = -6, and the turn has the opposite sign to the drag.
    PointerDriver::Move(kCentre + Vector2{-12, 0});  // velocity -6: turns +6 degrees
    world.Step();
    EXPECT_NEAR(angle(), 6, 1e-3);
    EXPECT_EQ(*rotator->rotationAxis, (Vector3{0, 1, 0}));
    PointerDriver::Release();
    float last = angle();
    // The damping of 60 per second takes 1 off the speed in each 1/60 s frame, so rest comes
    // within six frames. The remaining ones check that the speed stops at zero instead of going
    // below it and turning the object back.
    for (int i = 0; i < 20; ++i) {
        world.Step();
        EXPECT_GE(angle(), last - 1e-4f);
        last = angle();
    }
    EXPECT_NEAR(angle(), 21, 1e-2) << "6 + 5 + 4 + 3 + 2 + 1";
}

// ---- Joysticks ----

struct JoystickTest : TouchTest {
    template <class J>
    J* Make() {
        // The stick's own image covers a large area and receives the touches, while the 200 wide
        // background sets a radius of 100 for the input.
        engine::Image* base = Target("Joystick", {1080, 1920});
        auto* stick = base->gameObject().AddComponent<J>();
        engine::Image* background = ui.AddImage("Background", base->transform(), {0, 0}, {200, 200});
        engine::Image* handle = ui.AddImage("Handle", background->transform(), {0, 0}, {50, 50});
        // Otherwise a touch on the background or the handle would hit that image and not the one
        // that carries the joystick.
        background->raycastTarget = handle->raycastTarget = false;
        stick->_background = background->GetComponent<engine::RectTransform>();
        stick->_handle = handle->GetComponent<engine::RectTransform>();
        // Runs the stick's start-up, so both parts have to be assigned before it.
        world.Step();
        return stick;
    }
    void Touch(Vector2 at) {
        PointerDriver::Press(at);
        world.Step();
    }
};

TEST_F(JoystickTest, TheDeadZoneAndTheRimBoundTheInput) {
    auto* stick = Make<Framework::Joystick>();
    // The sign is dropped: -0.2 is stored as 0.2.
    stick->SetDeadZone(-0.2f);
    stick->SetHandleRange(1.5f);
    EXPECT_FLOAT_EQ(stick->DeadZone(), 0.2f);

    // 10 / 100 = 0.1 lies inside the dead zone of 0.2, so the input is zero and not a small value.
    Touch(kCentre + Vector2{10, 0});  // a tenth of the radius
    EXPECT_EQ(stick->Direction(), (Vector2{0, 0}));
    Release();

    // The input of 2 is cut to length 1. The handle then sits at 1 * radius 100 * range 1.5 = 150,
    // so the range moves the handle and leaves the direction alone.
    Touch(kCentre + Vector2{200, 0});  // twice the radius
    EXPECT_EQ(stick->Direction(), (Vector2{1, 0}));
    EXPECT_EQ(stick->_handle->anchoredPosition(), (Vector2{150, 0}));
    // The release must reset both the input and the handle, or the stick would keep steering.
    Release();
    EXPECT_EQ(stick->Direction(), (Vector2{0, 0}));
    EXPECT_EQ(stick->_handle->anchoredPosition(), (Vector2{0, 0}));
}

TEST_F(JoystickTest, SnappingGivesEightDirectionsOrTheSignOfOneAxis) {
    auto* stick = Make<Framework::Joystick>();
    stick->SetSnapX(true);
    stick->SetSnapY(true);
    const float s = std::sin(30 * engine::kDeg2Rad), c = std::cos(30 * engine::kDeg2Rad);
    // About {-25, 43.3}: far enough from the vertical for both axes to count, and each is rounded
    // to a full step.
    Touch(kCentre + Vector2{-50 * s, 50 * c});  // 30 degrees left of straight up
    EXPECT_EQ(stick->Direction(), (Vector2{-1, 1}));
    Release();
    // About {8.7, 49.2}: only 10 degrees from the vertical, so x is dropped and the result is
    // straight up.
    Touch(kCentre + Vector2{50 * std::sin(10 * engine::kDeg2Rad), 50 * std::cos(10 * engine::kDeg2Rad)});
    EXPECT_EQ(stick->Direction(), (Vector2{0, 1}));
    Release();

    // With one axis the angle no longer matters. {20, 60} is steep, but only the sign of x is
    // used, which gives 1, and y is fixed at 0.
    stick->SetAxisOption(Framework::Joystick::EAxisOptions::Horizontal);
    Touch(kCentre + Vector2{20, 60});
    EXPECT_EQ(stick->Direction(), (Vector2{1, 0}));
    Release();
}

TEST_F(JoystickTest, AFloatingStickShowsWhereTheFingerLands) {
    auto* stick = Make<Framework::FloatingJoystick>();
    auto& background = *stick->_background;
    // Hidden from start-up until the first touch.
    EXPECT_FALSE(background.gameObject().activeSelf());
    // The background moves under the finger, so the finger is at its middle and the direction is
    // still zero.
    Touch(kCentre + Vector2{160, 40});
    EXPECT_TRUE(background.gameObject().activeSelf());
    EXPECT_EQ(background.anchoredPosition(), (Vector2{160, 40}));
    EXPECT_EQ(stick->Direction(), (Vector2{0, 0}));
    // 100 above the landing point is one full radius, so y is 1. Measured from the old centre of
    // the canvas, the direction would slant to the right.
    PointerDriver::Move(kCentre + Vector2{160, 140});
    world.Step();
    EXPECT_EQ(stick->Direction(), (Vector2{0, 1}));
    Release();
    EXPECT_FALSE(background.gameObject().activeSelf());
}

TEST(Joystick, OutsideACanvasItLogsOnceAndIgnoresThePointer) {
    // A bare world, without the canvas that UIWorld would supply.
    engine::World world;
    engine::LogCapture log;
    auto* go = engine::CreateUIObject(world, "Loose");
    auto* stick = go->AddComponent<Framework::Joystick>();
    // Only the background is assigned; _handle stays unset, so the pointer call below must return
    // before it needs the handle.
    stick->_background = engine::CreateUIObject(world, "Background", &go->transform())->GetComponent<engine::RectTransform>();
    world.Step();
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"The Joystick is not placed inside a canvas"});
    engine::PointerEventData e;
    e.position = {900, 900};
    // Called directly because no canvas is there to route events. The far position would give a
    // full deflection if it were processed.
    stick->OnUIPointerDown(e);
    EXPECT_EQ(stick->Direction(), (Vector2{0, 0}));
}

}  // namespace

// The slide-in mover: where a holder, tray or box is seen on its way in and out, and when it calls back.
#include <gtest/gtest.h>

#include "src/levels/Minion/PreMoveInStep.h"
#include "tests/steps/StepsTestWorld.h"

namespace {

using engine::Vector3;
using Pelmora::MinionLevel::PreMoveInStep;

// Drives a slide on one object placed at (0, -4, 0), steps the world frame by frame and checks its
// position and how often the callback ran. The tests count 60 frames to a second, so the
// half-second slide is 30 frames. A slide in jumps to the offset first and comes back to where the
// object stood; a slide out starts there and ends at the offset. SetUp builds a fresh object for
// each test, and done counts the callbacks that a test passes in.
class PreMoveInStepTest : public steps_test::StepsTestWorld {
protected:
    void SetUp() override {
        StepsTestWorld::SetUp();
        tray = engine::GameObject::Create(world, "Tray")->AddComponent<PreMoveInStep>();
        tray->transform().set_position({0, -4, 0});
    }
    Vector3 pos() const { return tray->transform().position(); }

    PreMoveInStep* tray = nullptr;
    int done = 0;
};

TEST_F(PreMoveInStepTest, ATraySlidesInFromWorldXTenOvershootsAndSettlesWhereItWasPlacedAfterHalfASecond) {
    tray->PlayMoveInAnimation(EDirection::Right, 10, [this] { ++done; });
    EXPECT_EQ(pos(), Vector3(10, -4, 0));  // seen at once 10 units to the right

    float leftmost = pos().x;
    // Stops at frame 29, because frame 30 must bring the exact end position and the callback
    // together.
    for (int frame = 1; frame < 30; ++frame) {
        Frames(1);
        leftmost = std::min(leftmost, pos().x);
        EXPECT_EQ(done, 0) << "frame " << frame;
    }
    EXPECT_LT(leftmost, 0.0f);  // OutBack goes past its place before it settles
    Frames(1);
    EXPECT_EQ(pos(), Vector3(0, -4, 0));
    EXPECT_EQ(done, 1);
    Frames(30);
    EXPECT_EQ(done, 1);
}

TEST_F(PreMoveInStepTest, EachSlideStartsFromWhereTheObjectIsSoOutLeftThenInFromTheRightComesBackToTheLeft) {
    tray->PlayMoveOutAnimation(EDirection::Left, 10, [this] { ++done; });
    Frames(30);
    EXPECT_EQ(pos(), Vector3(-10, -4, 0));
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(tray->gameObject().activeSelf());  // the mover switches nothing off

    // The slide out left the tray at x -10, so coming in from the right by 10 starts at -10 + 10 =
    // 0 and ends at -10 again, not at the first x of 0.
    tray->PlayMoveInAnimation(EDirection::Right, 10, [this] { ++done; });
    EXPECT_EQ(pos(), Vector3(0, -4, 0));
    Frames(30);
    EXPECT_EQ(pos(), Vector3(-10, -4, 0));
    EXPECT_EQ(done, 2);
}

struct SlideCase {
    EDirection direction;
    Vector3 end;  // where a slide out by 3 from (0, -4) ends
};

class PreMoveInDirections : public PreMoveInStepTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(PreMoveInDirections, ASlideOutEndsShiftedByTheOffsetTowardsItsSideAndCallsBackAfterHalfASecond) {
    tray->PlayMoveOutAnimation(GetParam().direction, 3, [this] { ++done; });
    Frames(29);
    EXPECT_EQ(done, 0);
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(pos(), GetParam().end);
}

// None and the value cast from 9 must give no shift, yet their callback still has to come on frame
// 30.
INSTANTIATE_TEST_SUITE_P(Sides, PreMoveInDirections,
                         ::testing::Values(SlideCase{EDirection::Up, {0, -1, 0}}, SlideCase{EDirection::Down, {0, -7, 0}},
                                           SlideCase{EDirection::Left, {-3, -4, 0}}, SlideCase{EDirection::Right, {3, -4, 0}},
                                           SlideCase{EDirection::None, {0, -4, 0}},
                                           SlideCase{static_cast<EDirection>(9), {0, -4, 0}}));

// One call omits the callback and the other passes nullptr. The 40 frames run past the 30 of a
// slide, so an end without a callback is reached too.
TEST_F(PreMoveInStepTest, WithoutADirectionOrACallbackTheObjectStaysPut) {
    tray->PlayMoveInAnimation(EDirection::None, 10);
    tray->PlayMoveOutAnimation(EDirection::None, 10, nullptr);
    Frames(40);
    EXPECT_EQ(pos(), Vector3(0, -4, 0));
}

}  // namespace

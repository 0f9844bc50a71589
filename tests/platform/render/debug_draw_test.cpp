// Debug lines: kept for their duration in game time, at least the frame they were drawn in.
#include <gtest/gtest.h>

#include "platform/render/debug_draw.h"

using namespace engine;

TEST(DebugDraw, LinesLastTheirDurationAndAtLeastTheFrameTheyWereDrawnIn) {
    World world;
    Debug::DrawLine({0, 0, 0}, {1, 0, 0});
    Debug::DrawLine({0, 0, 0}, {0, 1, 0}, Color::red(), 0.5f);
    auto& draw = DebugDrawSystem::Of(world);
    ASSERT_EQ(draw.lines().size(), 2u);
    world.Step(0.1f);
    ASSERT_EQ(draw.lines().size(), 1u);
    EXPECT_EQ(draw.lines()[0].color, Color::red());
    world.StepFrames(4, 0.1f);
    EXPECT_TRUE(draw.lines().empty());
}

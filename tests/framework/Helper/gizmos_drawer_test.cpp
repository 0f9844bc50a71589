// Debug shapes: which lines and gizmos each drawing makes, and the white default colour.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "platform/render/debug_draw.h"
#include "src/framework/Helper/GizmosDrawer.h"

namespace {

using engine::Color;
using engine::Vector3;
using Framework::GizmosDrawer;

// Draws debug shapes through static calls and reads back what reached the world's debug system.
// Lines pile up over a test, so the indexes and counts in later checks include the shapes drawn
// earlier in the same test.
struct GizmosDrawerTest : ::testing::Test {
    engine::World world;
    const std::vector<engine::DebugLine>& lines() { return engine::DebugDrawSystem::Of(world).lines(); }
};

TEST_F(GizmosDrawerTest, ArrowsAndCrossesDrawRaysInTheirColourOrWhite) {
    GizmosDrawer::DrawArrow({0, 0, 0}, {0, 0, 0});
    EXPECT_TRUE(lines().empty()) << "a zero direction draws nothing";

    // The length of the direction does not matter: {0, 5, 0} is normalised and scaled by 2, so the
    // arrow ends at y = 1 + 2 = 3.
    GizmosDrawer::DrawArrow({1, 1, 0}, {0, 5, 0}, 2);
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines()[0].end, (Vector3{1, 3, 0}));
    EXPECT_EQ(lines()[0].color, Color::white());

    GizmosDrawer::DrawCross({0, 0, 1}, 2, Color::red());
    ASSERT_EQ(lines().size(), 3u);
    EXPECT_EQ(lines()[1].start, (Vector3{-1, -1, 1}));
    EXPECT_EQ(lines()[1].end, (Vector3{1, 1, 1}));
    EXPECT_EQ(lines()[2].start, (Vector3{-1, 1, 1}));
    EXPECT_EQ(lines()[2].end, (Vector3{1, -1, 1}));
    EXPECT_EQ(lines()[2].color, Color::red());

    GizmosDrawer::DrawRay(engine::Ray({0, 0, 0}, {1, 0, 0}), 3, GizmosDrawer::kDefaultColor, 2, false);
    EXPECT_EQ(lines().back().end, (Vector3{3, 0, 0}));
    EXPECT_EQ(lines().back().color, Color::white());
    EXPECT_EQ(lines().back().duration, 2);
    EXPECT_FALSE(lines().back().depthTest);
}

TEST_F(GizmosDrawerTest, APointIsSixPointsJoinedByFifteenLines) {
    // Joining each pair of six points once takes 6 * 5 / 2 = 15 lines.
    GizmosDrawer::DrawPoint({1, 0, 0}, 2);
    ASSERT_EQ(lines().size(), 15u);
    // The 15 lines have 30 ends. The set merges equal ones, so exactly six distinct points must
    // remain.
    std::set<std::tuple<float, float, float>> ends;
    for (const auto& l : lines())
        for (Vector3 p : {l.start, l.end}) {
            EXPECT_FLOAT_EQ((p - Vector3{1, 0, 0}).Magnitude(), 2);
            ends.insert({p.x, p.y, p.z});
        }
    EXPECT_EQ(ends.size(), 6u);
}

TEST_F(GizmosDrawerTest, RectanglesAndCubesOutlineTheFrontFace) {
    // Half of {4, 2, 2} is {2, 1, 1}, so the drawn face lies at z = 1. Four lines per shape make
    // eight in all.
    GizmosDrawer::DrawRectangle(Vector3{0, 0, 0}, Vector3{4, 2, 2});
    GizmosDrawer::DrawCube({0, 0, 0}, Color{0, 0, 0, 0}, {4, 2, 2});
    ASSERT_EQ(lines().size(), 8u);
    EXPECT_EQ(lines()[0].start, (Vector3{2, 1, 1}));
    EXPECT_EQ(lines()[1].start, (Vector3{-2, 1, 1}));
    // The fourth line ends where the first began, so the outline is closed.
    EXPECT_EQ(lines()[3].end, (Vector3{2, 1, 1}));
    EXPECT_EQ(lines()[0].color, Color::white());
    EXPECT_EQ(lines()[4].color, (Color{0, 0, 0, 0})) << "a cube keeps the colour it is given";

    // These three calls add no debug lines, and the count below stays at eight.
    GizmosDrawer::DrawRectangle(engine::Rect{0, 0, 1, 1}, Color::red());
    GizmosDrawer::DrawHandlesBounds(engine::Bounds{}, Color::red());
    GizmosDrawer::DrawSolidRectangle({}, {1, 1, 1}, Color::red(), Color::red());
    EXPECT_EQ(lines().size(), 8u);
}

TEST_F(GizmosDrawerTest, GizmoShapesUseTheGivenColourAndTheTransformsMatrix) {
    // This also leaves green as the current gizmo colour, which the cube below takes up because it
    // is given none.
    GizmosDrawer::DrawGizmoPoint({1, 2, 3}, 0.5f, Color::green());
    auto* holder = engine::GameObject::Create(world, "Box");
    holder->transform().set_position({5, 0, 0});
    GizmosDrawer::DrawGizmoCube(holder->transform(), {0, 1, 0}, {2, 2, 2}, true);
    const auto& shapes = engine::DebugDrawSystem::Of(world).gizmos();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].kind, engine::GizmoShape::Kind::WireSphere);
    EXPECT_EQ(shapes[0].size.x, 0.5f);
    EXPECT_EQ(shapes[0].color, Color::green());
    EXPECT_EQ(shapes[1].kind, engine::GizmoShape::Kind::WireCube);
    // The cube's centre stays in local space. Only the matrix of the holder moves it: {0, 1, 0} +
    // {5, 0, 0} = {5, 1, 0}.
    EXPECT_EQ(shapes[1].matrix.MultiplyPoint(shapes[1].center), (Vector3{5, 1, 0}));
    EXPECT_EQ(shapes[1].color, Color::green()) << "the cube draws in the current gizmo colour";
}

}  // namespace

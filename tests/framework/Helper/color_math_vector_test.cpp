// Colour, maths, vector and layer-mask helpers.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "src/framework/Extensions/LayerMaskExtension.h"
#include "src/framework/Helper/ColorHelper.h"
#include "src/framework/Helper/LayerMaskHelper.h"
#include "src/framework/Helper/MathUtils.h"
#include "src/framework/Helper/VectorHelper.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using Framework::ColorHelper;
using Framework::MathUtils;
using Framework::VectorHelper;

// Takes channels from 0 to 255, as colour tables list them, and returns an opaque colour.
Color Bytes(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

TEST(ColorHelper, TheNamedColoursAreIndexedInAlphabeticalOrder) {
    EXPECT_EQ(ColorHelper::GetColorAt(0), Bytes(240, 248, 255));
    EXPECT_EQ(ColorHelper::GetColorAt(0), ColorHelper::AliceBlue);
    EXPECT_EQ(ColorHelper::GetColorAt(66), Bytes(250, 250, 210));
    EXPECT_EQ(ColorHelper::GetColorAt(136), ColorHelper::White);
    EXPECT_EQ(ColorHelper::GetColorAt(139), Bytes(154, 205, 50));
    EXPECT_EQ(ColorHelper::kColorCount, 140);
    // The nearest indices outside the valid range of 0 to 139.
    for (int index : {-1, 140}) {
        // Starts as black so that the white found afterwards proves that a failed look-up writes
        // to the colour.
        Color c = ColorHelper::Black;
        EXPECT_FALSE(ColorHelper::TryGetColorAt(index, c));
        EXPECT_EQ(c, Color::white());
    }
    Color c;
    EXPECT_TRUE(ColorHelper::TryGetColorAt(7, c));
    EXPECT_EQ(c, Color::black());
}

TEST(ColorHelper, BrightnessStepsAreUnclamped) {
    // One step is 0.0625, or 1/16, added to red, green and blue. Alpha is left alone, and results
    // may leave the range of 0 to 1.
    EXPECT_EQ(ColorHelper::GetLighterColor(Color::white()), (Color{1.0625f, 1.0625f, 1.0625f, 1}));
    EXPECT_EQ(ColorHelper::GetDarkerColor(Color{0, 0.5f, 1, 0.3f}), (Color{-0.0625f, 0.4375f, 0.9375f, 0.3f}));
    EXPECT_EQ(ColorHelper::GetColorWithBrightnessOffset(Color::black(), 0.25f), (Color{0.25f, 0.25f, 0.25f, 1}));
}

TEST(ColorHelper, ColorizeBlendsByModeAndClampedAmount) {
    using Mode = ColorHelper::ColoringMode;
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 0.5f};
    // Halfway between the two: red falls from 1 to 0.5, blue rises from 0 to 0.5, and alpha is (1
    // + 0.5) / 2 = 0.75.
    EXPECT_EQ(ColorHelper::Colorize(red, blue, Mode::Replace, 0.5f), (Color{0.5f, 0, 0.5f, 0.75f}));
    // An amount of 3 is treated as 1 and gives the target, and -1 is treated as 0 and gives the
    // source. Leaving the amount out, as further down, applies the mode in full.
    EXPECT_EQ(ColorHelper::Colorize(red, blue, Mode::Replace, 3), blue);
    EXPECT_EQ(ColorHelper::Colorize(red, blue, Mode::Replace, -1), red);
    EXPECT_EQ(ColorHelper::Colorize(red, blue, Mode::ReplaceKeepAlpha), (Color{0, 0, 1, 1}));
    EXPECT_EQ(ColorHelper::Colorize(red, blue, Mode::Multiply), (Color{0, 0, 0, 0.5f}));
    // The amount is clamped but the sum is not, so alpha reaches 1 + 0.5 = 1.5.
    EXPECT_EQ(ColorHelper::Colorize(red, blue, Mode::Add), (Color{1, 0, 1, 1.5f}));
    // A mode outside the enumeration falls back to white.
    EXPECT_EQ(ColorHelper::Colorize(red, blue, static_cast<Mode>(9)), Color::white());
    // Tint: the target's hue and saturation at the product of the values.
    EXPECT_EQ(ColorHelper::Colorize(Color{0.5f, 0.5f, 0.5f, 1}, blue, Mode::Tint), (Color{0, 0, 0.5f, 0.5f}));
}

TEST(ColorHelper, RandomColoursStayInTheirRanges) {
    engine::World world;
    for (int i = 0; i < 50; ++i) {
        // Green and blue have equal lower and upper bounds, so they must come out exactly, while
        // red may vary.
        Color c = ColorHelper::GetRandomColor(Color{0, 0.5f, 1, 0}, Color{0.1f, 0.5f, 1, 1});
        EXPECT_GE(c.r, 0);
        EXPECT_LE(c.r, 0.1f);
        EXPECT_EQ(c.g, 0.5f);
        EXPECT_EQ(c.b, 1);
        bool named = false;
        Color r = ColorHelper::RandomColor();
        // The random colour comes from the named ones, so the search through the whole table has
        // to find it.
        for (int k = 0; k < ColorHelper::kColorCount; ++k) named = named || ColorHelper::GetColorAt(k) == r;
        EXPECT_TRUE(named);
    }
}

TEST(MathUtils, AnglesAndRounding) {
    // One turn is added: -400 + 360 = -40, which is within the bounds.
    EXPECT_FLOAT_EQ(MathUtils::ClampAngle(-400, -180, 180), -40);
    // 800 less two turns would be 80 and within the bounds. The result of 360 shows that the angle
    // is not reduced that far before it is clamped.
    EXPECT_FLOAT_EQ(MathUtils::ClampAngle(800, 0, 360), 360);
    EXPECT_FLOAT_EQ(MathUtils::ClampAngle(50, 60, 10), 60) << "inverted bounds are not undefined";
    // Measured clockwise from the first vector to the second, from 0 up to 360. Swapping the two
    // therefore gives 270, not -90.
    EXPECT_FLOAT_EQ(MathUtils::AngleBetween2D({0, 1}, {1, 0}), 90);
    EXPECT_FLOAT_EQ(MathUtils::AngleBetween2D({1, 0}, {0, 1}), 270);
    EXPECT_FLOAT_EQ(MathUtils::AngleBetween2D({0, 0}, {0, 1}), 0);
    EXPECT_FLOAT_EQ(MathUtils::Remap(5, 0, 10, 100, 200), 150);

    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_FLOAT_EQ(MathUtils::NormalizeFloat(2.5f, 0), 2);
    EXPECT_FLOAT_EQ(MathUtils::NormalizeFloat(3.5f, 0), 4);
    EXPECT_FLOAT_EQ(MathUtils::NormalizeFloat(1.2345f, 2), 1.23f);
    // Beyond the 32-bit range the rounding still gives the nearest whole number.
    EXPECT_FLOAT_EQ(MathUtils::NormalizeFloat(3e9f, 0), 3e9f);
    EXPECT_FLOAT_EQ(MathUtils::NormalizeFloat(-1e20f, 1), -1e20f);

    // The two versions use different planes: 90 degrees is the x axis here and the y axis in the
    // 2D one.
    EXPECT_EQ(MathUtils::DirectionFromAngle(90), (Vector3{1, 0, 0}));
    EXPECT_EQ(MathUtils::DirectionFromAngle2D(90), (Vector3{0, 1, 0}));
    EXPECT_FLOAT_EQ(MathUtils::GetAngle(Vector2{0, 1}, Vector2{0, 0}), 90);
    // The 3D version works with x and z. The height of 5 has no influence, and z = -1 gives -90.
    EXPECT_FLOAT_EQ(MathUtils::GetAngle(Vector3{0, 5, -1}, Vector3{0, 0, 0}), -90);
}

TEST(MathUtils, ProjectionIsOntoTheSegment) {
    // On the endless line the point would fall at x = 5, past the end, so it is pulled back to the
    // end at x = 2.
    EXPECT_EQ(MathUtils::ProjectPointOnLine({5, 3, 0}, {0, 0, 0}, {2, 0, 0}), (Vector3{2, 0, 0}));
    EXPECT_EQ(MathUtils::ProjectPointOnLine({-5, 3, 0}, {0, 0, 0}, {2, 0, 0}), (Vector3{0, 0, 0}));
    EXPECT_EQ(MathUtils::ProjectPointOnLine({1, 3, 0}, {0, 0, 0}, {2, 0, 0}), (Vector3{1, 0, 0}));
    // A segment of zero length has no direction to project on, so its one point is the answer.
    EXPECT_EQ(MathUtils::ProjectPointOnLine({9, 9, 9}, {1, 1, 1}, {1, 1, 1}), (Vector3{1, 1, 1}));
    // The nearest point is the end (2, 0, 0), which is 3 across and 4 down from the point, giving
    // 5.
    EXPECT_FLOAT_EQ(MathUtils::DistanceBetweenPointAndLine({5, 4, 0}, {0, 0, 0}, {2, 0, 0}), 5);
}

TEST(VectorHelper, RotationsAndRounding) {
    // The offset from the pivot, (1, 0), turns into (0, 1), and adding the pivot gives (1, 1).
    // With a single angle the result is flat and z becomes 0; the version with three angles keeps
    // the 5.
    EXPECT_EQ(VectorHelper::RotatePointAroundPivot(Vector3{2, 0, 5}, Vector3{1, 0, 0}, 90.0f), (Vector3{1, 1, 0}));
    EXPECT_EQ(VectorHelper::RotatePointAroundPivot(Vector3{2, 0, 5}, Vector3{1, 0, 0}, Vector3{0, 0, 90}),
              (Vector3{1, 1, 5}));
    // Counterclockwise, the opposite of VectorExtension::Rotate.
    EXPECT_EQ(VectorHelper::RotateVector2({1, 0}, 90), (Vector2{0, 1}));
    EXPECT_EQ(VectorHelper::RoundVector(Vector3{2.5f, 3.5f, -0.6f}), (Vector3{2, 4, -1}));
    int a = 1, b = 2;
    VectorHelper::Swap(a, b);
    EXPECT_EQ(a, 2);

    engine::World world;
    for (int i = 0; i < 20; ++i) {
        Vector3 d = VectorHelper::GetRandomDirVector3();
        // The random directions have no negative component, so they cover one eighth of the sphere
        // and not all of it.
        EXPECT_GE(d.x, 0);
        EXPECT_GE(d.y, 0);
        EXPECT_GE(d.z, 0);
        EXPECT_NEAR(d.Magnitude(), 1, 1e-4);
    }
}

struct SegmentCase {
    const char* name;
    Vector2 a0, a1, b0, b1;
    bool meet;
    // The expected point; in the cases that do not meet it is zero.
    Vector2 at;
};
class Segments : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(Segments, IntersectAtTheCrossingOrTheMiddleOfTheOverlap) {
    const SegmentCase& c = GetParam();
    // No case expects this value, so it shows that the point is written even when the segments do
    // not meet.
    Vector2 at{7, 7};
    EXPECT_EQ(VectorHelper::IntersectLineSegments2D(c.a0, c.a1, c.b0, c.b1, at), c.meet);
    EXPECT_EQ(at, c.at);
}

// The name of a case becomes part of the test's name, so it must be unique and free of spaces. The
// overlap from x = 1 to 2 has its middle at 1.5, whichever way the second segment runs. In the
// last case the endless lines would cross at (1.5, 1.5), beyond both segments.
INSTANTIATE_TEST_SUITE_P(
    VectorHelper, Segments,
    ::testing::Values(SegmentCase{"Crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
                      SegmentCase{"Overlapping", {0, 0}, {2, 0}, {1, 0}, {3, 0}, true, {1.5f, 0}},
                      SegmentCase{"OverlappingReversed", {0, 0}, {2, 0}, {3, 0}, {1, 0}, true, {1.5f, 0}},
                      SegmentCase{"TouchingEnds", {0, 0}, {1, 0}, {1, 0}, {1, 5}, true, {1, 0}},
                      SegmentCase{"ParallelApart", {0, 0}, {2, 0}, {0, 1}, {2, 1}, false, {0, 0}},
                      SegmentCase{"SameLineApart", {0, 0}, {1, 0}, {2, 0}, {3, 0}, false, {0, 0}},
                      SegmentCase{"ShortOfEachOther", {0, 0}, {1, 1}, {3, 0}, {2, 1}, false, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayerMasks, BitsFromNamesAndNumbers) {
    using Framework::LayerMaskExtension;
    using Framework::LayerMaskHelper;
    // Layer names are shared by the whole program, so this one is cleared again at the end of the
    // test.
    engine::LayerMask::SetLayerName(9, "Fx9");
    EXPECT_EQ(LayerMaskHelper::NamesToMask({"Default", "Fx9"}).value, (1 << 0) | (1 << 9));
    EXPECT_EQ(LayerMaskHelper::NamesToMask({"No Such Layer"}).value, std::numeric_limits<int>::min())
        << "an unknown name is layer -1, bit 31";
    // Layer numbers wrap at 32: 33 lands on the same bit as 1, and -1 lands on bit 31.
    EXPECT_EQ(LayerMaskHelper::Create(std::vector<int>{1, 33, -1}).value, 2 | std::numeric_limits<int>::min());

    const engine::LayerMask bit31(std::numeric_limits<int>::min());
    EXPECT_FALSE(LayerMaskExtension::Contains(bit31, 31));
    // 41 wraps to 9, the bit that is set.
    EXPECT_TRUE(LayerMaskExtension::Contains(engine::LayerMask(1 << 9), 41));
    // The value is used as a layer number: 35 wraps to 3, and bit 3 is worth 8.
    EXPECT_EQ(LayerMaskExtension::GetRaycastValue(engine::LayerMask(35)), 8);
    EXPECT_EQ(LayerMaskExtension::Inverse(engine::LayerMask(0)).value, -1);

    engine::LayerMask mask = LayerMaskExtension::AddToMask(engine::LayerMask(1 << 5), {"Fx9"});
    // Names come out from the lowest bit up, so UI on layer 5 stands before layer 9.
    EXPECT_EQ(LayerMaskExtension::MaskToNames(mask), (std::vector<std::string>{"UI", "Fx9"}));
    EXPECT_EQ(LayerMaskExtension::MaskToString(mask), "UI, Fx9");
    EXPECT_EQ(LayerMaskExtension::MaskToString(mask, "|"), "UI|Fx9");
    EXPECT_EQ(LayerMaskExtension::MaskToNumbers(LayerMaskExtension::RemoveFromMask(mask, {"UI"})), std::vector<int>{9});
    EXPECT_TRUE(LayerMaskExtension::MaskToNames(engine::LayerMask(1 << 3)).empty()) << "layer 3 has no name";
    engine::LayerMask::SetLayerName(9, "");
}

}  // namespace

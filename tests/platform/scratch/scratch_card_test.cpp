// The scratch-card mask: its grid over the sprite, screen points to mask positions, brush stamps in
// both modes, instant fills, the incrementally kept erased fraction and its end-of-frame report.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/input/gestures.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scratch/scratch_card.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using scratch::ScratchCard;
using scratch::ScratchMode;

constexpr float kDt = 1.0f / 60.0f;
constexpr float kPi = 3.14159265f;

class ScratchCardTest : public ::testing::Test {
protected:
    // A main camera of orthographic size 5 at z -10: the 1080 x 1920 screen shows 5.625 x 10 units,
    // 192 pixels a unit, its centre at world (0, 0).
    void SetUp() override {
        GameObject* cam = GameObject::Create(world, "Main Camera");
        cam->set_tag("MainCamera");
        cam->transform().set_position({0, 0, -10});
        cam->AddComponent<engine::Camera>()->orthographicSize = 5;
    }

    // A layer of the given size at a world point, its sprite centred on its pivot.
    ScratchCard* Layer(Vector2 size, Vector3 at = {}, float cellsPerUnit = 16) {
        GameObject* go = GameObject::Create(world, "Mud");
        go->transform().set_position(at);
        go->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite("mud", size);
        auto* card = go->AddComponent<ScratchCard>();
        card->cellsPerUnit = cellsPerUnit;
        card->inputEnabled = false;
        card->OnErasedFractionChanged += [this](float f) { reports.push_back(f); };
        return card;
    }

    static Vector2 Screen(Vector2 worldPoint) { return {540 + worldPoint.x * 192, 960 + worldPoint.y * 192}; }

    static int Recount(const ScratchCard& card) {
        int n = 0;
        for (int y = 0; y < card.height(); ++y)
            for (int x = 0; x < card.width(); ++x) n += card.IsErased(x, y);
        return n;
    }

    engine::LogCapture log;
    engine::World world;
    std::vector<float> reports;
};

TEST_F(ScratchCardTest, TheGridCoversTheSpriteAtItsCellSizeAndAStampErasesTheDiscUnderTheBrush) {
    ScratchCard* card = Layer({4, 2});
    ASSERT_EQ(card->width(), 64);
    ASSERT_EQ(card->height(), 32);

    card->Stamp({32, 16});  // brush radius 0.5 units: 8 cells
    const int disc = card->erasedCells();
    EXPECT_NEAR(disc, kPi * 8 * 8, 12);
    EXPECT_EQ(card->lastStampCells(), disc);
    EXPECT_FLOAT_EQ(card->ErasedFraction(), static_cast<float>(disc) / (64 * 32));
    EXPECT_TRUE(card->IsErased(32, 16));
    EXPECT_TRUE(card->IsErased(25, 16));
    EXPECT_FALSE(card->IsErased(22, 16));  // 10 cells from the centre
    EXPECT_FALSE(card->IsErased(32, 26));

    // Stamping the same place again changes nothing; restoring it brings every cell back.
    card->Stamp({32, 16});
    EXPECT_EQ(card->erasedCells(), disc);
    card->mode = ScratchMode::Restore;
    card->Stamp({32, 16});
    EXPECT_EQ(card->erasedCells(), 0);
}

TEST_F(ScratchCardTest, TheBrushScaleStretchesTheHoleAndAStampAtTheEdgeIsClipped) {
    ScratchCard* card = Layer({4, 4});  // 64 x 64 cells
    card->brushScale = {2, 1};         // half-axes 16 and 8 cells
    card->Stamp({32, 32});
    EXPECT_NEAR(card->erasedCells(), kPi * 16 * 8, 16);
    EXPECT_TRUE(card->IsErased(17, 32));
    EXPECT_FALSE(card->IsErased(32, 41));

    card->ClearInstantly();
    card->brushScale = {1, 1};
    card->Stamp({0, 0});  // a quarter of the disc lies on the grid
    EXPECT_NEAR(card->erasedCells(), kPi * 8 * 8 / 4, 10);
    card->Stamp({-20, 32});  // wholly outside
    EXPECT_EQ(card->lastStampCells(), 0);
}

TEST_F(ScratchCardTest, AScreenPointFindsItsPlaceOnAMovedScaledAndTurnedSprite) {
    ScratchCard* card = Layer({4, 2}, {1, 2, 0});  // 64 x 32 cells, 16 a unit
    Vector2 at;
    ASSERT_TRUE(card->ScreenToMaskPosition(Screen({1, 2}), at));
    EXPECT_NEAR(at.x, 32, 1e-3);
    EXPECT_NEAR(at.y, 16, 1e-3);
    ASSERT_TRUE(card->ScreenToMaskPosition(Screen({-1, 1}), at));  // the lower-left corner
    EXPECT_NEAR(at.x, 0, 1e-3);
    EXPECT_NEAR(at.y, 0, 1e-3);
    ASSERT_TRUE(card->ScreenToMaskPosition(Screen({-2, 2}), at));  // outside: a position off the grid
    EXPECT_NEAR(at.x, -16, 1e-3);

    // Scaled twice, the same cells cover twice the world, and so does the brush in world units.
    card->transform().set_localScale({2, 2, 1});
    ASSERT_TRUE(card->ScreenToMaskPosition(Screen({3, 2}), at));
    EXPECT_NEAR(at.x, 48, 1e-3);
    card->Stamp(at);
    EXPECT_NEAR(card->erasedCells(), kPi * 4 * 4, 8);  // 0.5 units is 4 cells now

    // Turned a quarter to the left, the sprite's x axis points up the screen.
    card->transform().set_localScale({1, 1, 1});
    card->transform().set_eulerAngles({0, 0, 90});
    ASSERT_TRUE(card->ScreenToMaskPosition(Screen({1, 3}), at));
    EXPECT_NEAR(at.x, 48, 1e-2);
    EXPECT_NEAR(at.y, 16, 1e-2);
}

TEST_F(ScratchCardTest, WithoutAMainCameraOrASpriteThereIsNoMaskPositionAndNothingIsStamped) {
    ScratchCard* card = Layer({2, 2});
    world.FindObjectOfType<engine::Camera>()->set_enabled(false);
    Vector2 at{7, 7};
    EXPECT_FALSE(card->ScreenToMaskPosition(Screen({0, 0}), at));
    EXPECT_EQ(at, Vector2(7, 7));

    GameObject* bare = GameObject::Create(world, "Bare");
    bare->AddComponent<engine::SpriteRenderer>();
    auto* empty = bare->AddComponent<ScratchCard>();
    empty->Stamp({0, 0});
    empty->FillInstantly();
    EXPECT_EQ(empty->width(), 0);
    EXPECT_EQ(empty->ErasedFraction(), 0);
    EXPECT_EQ(log.Warnings(), std::vector<std::string>{"ScratchCard on 'Bare': no sprite to mask"});

    // A sprite given later makes the grid at the first use.
    bare->GetComponent<engine::SpriteRenderer>()->sprite = engine::Sprite("late", {1, 1});
    empty->FillInstantly();
    EXPECT_EQ(empty->width(), 64);
    EXPECT_EQ(empty->ErasedFraction(), 1);
}

TEST_F(ScratchCardTest, AStampThatIsNotANumberIsRefusedWithAWarning) {
    ScratchCard* card = Layer({2, 2});
    card->Stamp({std::nanf(""), 3});
    card->brushScale = {INFINITY, 1};
    card->Stamp({16, 16});
    EXPECT_EQ(card->erasedCells(), 0);
    EXPECT_EQ(log.Count("ScratchCard.Stamp on 'Mud': not a number"), 2u);
}

TEST_F(ScratchCardTest, TheFractionIsReportedAtTheEndOfTheFrameOnlyWhenItChanged) {
    ScratchCard* card = Layer({2, 2});  // 32 x 32 cells
    card->Stamp({8, 8});
    card->Stamp({24, 24});
    EXPECT_TRUE(reports.empty());  // not inside the stamp
    world.Step(kDt);
    ASSERT_EQ(reports.size(), 1u);  // one report for the frame's two stamps
    EXPECT_FLOAT_EQ(reports[0], card->ErasedFraction());

    card->Stamp({8, 8});  // nothing new
    world.Step(kDt);
    EXPECT_EQ(reports.size(), 1u);

    card->FillInstantly();
    world.Step(kDt);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1], 1.0f);

    // Back and forth within a frame leaves the fraction as it was: nothing to report.
    card->ClearInstantly();
    card->FillInstantly();
    world.Step(kDt);
    EXPECT_EQ(reports.size(), 2u);

    card->ClearInstantly();
    world.Step(kDt);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[2], 0.0f);
}

TEST_F(ScratchCardTest, AHiddenLayerTakesNoStampButTheStampBeforeHidingItIsStillReported) {
    ScratchCard* card = Layer({2, 2});
    card->Stamp({16, 16});
    const int erased = card->erasedCells();
    card->gameObject().SetActive(false);
    world.Step(kDt);
    ASSERT_EQ(reports.size(), 1u);

    card->Stamp({4, 4});
    EXPECT_EQ(card->erasedCells(), erased);
    card->FillInstantly();  // fills apply at any time
    EXPECT_EQ(card->ErasedFraction(), 1.0f);
}

TEST_F(ScratchCardTest, ItsOwnPointerInputStampsWhileHeldUnlessSwitchedOff) {
    ScratchCard* card = Layer({2, 2});
    engine::Gestures gestures(world, kDt);
    gestures.Hold({0, 0}, 0.1f);
    EXPECT_EQ(card->erasedCells(), 0);  // switched off

    card->inputEnabled = true;
    gestures.Press({-0.5f, 0}).MoveTo({0.5f, 0}, 4).Release();
    EXPECT_TRUE(card->IsErased(8, 16));
    EXPECT_TRUE(card->IsErased(24, 16));
    EXPECT_FALSE(card->IsErased(16, 30));
}

TEST_F(ScratchCardTest, TheKeptCountMatchesARecountAfterManyStampsInBothModes) {
    ScratchCard* card = Layer({3, 2}, {}, 20);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-10, 70), y(-10, 50), s(0.2f, 3);
    for (int i = 0; i < 300; ++i) {
        card->mode = i % 3 == 2 ? ScratchMode::Restore : ScratchMode::Erase;
        card->brushScale = {s(random), s(random)};
        card->Stamp({x(random), y(random)});
        ASSERT_EQ(card->erasedCells(), Recount(*card)) << "after stamp " << i;
    }
}

TEST_F(ScratchCardTest, AnInstantiatedCopyStartsWithItsOwnEmptyMaskAndNoListeners) {
    ScratchCard* card = Layer({2, 2});
    card->brushRadius = 0.25f;
    card->FillInstantly();
    GameObject* copy = engine::Instantiate(card->gameObject());
    auto* other = copy->GetComponent<ScratchCard>();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->brushRadius, 0.25f);
    EXPECT_EQ(other->erasedCells(), 0);
    EXPECT_EQ(other->width(), 32);
    other->FillInstantly();
    reports.clear();
    world.Step(kDt);
    EXPECT_EQ(reports, std::vector<float>{1.0f});  // the original's report only
}

}  // namespace

/*
 * Checks how anchors, pivots, offsets and canvas modes turn into sizes and screen rectangles, and
 * how scroll views and aspect fitters build on them. The tests set layout values on a 1080 x 1920
 * canvas and compare the outcome with figures worked out by hand. A canvas takes its place on the
 * screen at a frame or a forced update, so a test that needs that place runs one first, while
 * later changes to a rectangle are read back at once.
 */
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/ui/ratio_fitter.h"
#include "platform/ui/scroll_rect.h"
#include "tests/platform/ui/ui_test_support.h"

using namespace engine;
using uitest::UIWorld;

namespace {

// Compares in screen pixels, where x and y are the lower left corner, with a tolerance of 0.01.
// The ASSERT leaves only this helper, which is enough to keep the empty optional from being read.
void ExpectRect(const std::optional<Rect>& r, Rect want) {
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(r->x, want.x, 1e-2f);
    EXPECT_NEAR(r->y, want.y, 1e-2f);
    EXPECT_NEAR(r->width, want.width, 1e-2f);
    EXPECT_NEAR(r->height, want.height, 1e-2f);
}

TEST(RectTransform, AnchorsPivotAndOffsetsDescribeTheRectangleInsideItsParent) {
    UIWorld ui;
    GameObject* panel = CreateUIObject(ui.world, "Panel", &ui.root());
    auto& rt = *panel->GetComponent<RectTransform>();
    // The anchors span the full width and the lower half of the canvas, 1080 x 960. The offsets
    // then move the edges in by 10 on the left, 20 at the bottom, 30 on the right and 40 at the
    // top.
    rt.set_anchorMin({0, 0});
    rt.set_anchorMax({1, 0.5f});
    rt.set_offsetMin({10, 20});
    rt.set_offsetMax({-30, -40});
    ui.world.Step();
    EXPECT_EQ(rt.size(), Vector2(1080 - 40, 960 - 60));
    EXPECT_EQ(rt.offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt.offsetMax(), Vector2(-30, -40));
    ExpectRect(rt.GetScreenRect(), {10, 20, 1040, 900});

    // A child anchored to the panel's top-right corner, pivot there too.
    GameObject* badge = CreateUIObject(ui.world, "Badge", &panel->transform());
    auto& b = *badge->GetComponent<RectTransform>();
    b.set_anchorMin({1, 1});
    b.set_anchorMax({1, 1});
    b.set_pivot({1, 1});
    b.set_sizeDelta({50, 50});
    b.set_anchoredPosition({0, 0});
    // The panel's top right corner is at (10 + 1040, 20 + 900) = (1050, 920), and the badge
    // extends 50 to the left of it and 50 below.
    ExpectRect(b.GetScreenRect(), {1000, 870, 50, 50});

    // Resizing the panel keeps the badge on its corner (anchored positions are kept).
    rt.set_offsetMax({-130, -40});
    EXPECT_EQ(b.anchoredPosition(), Vector2(0, 0));
    // The panel's right edge moved from 1050 to 950, so the badge's left edge moved from 1000 to
    // 900.
    ExpectRect(b.GetScreenRect(), {900, 870, 50, 50});
}

TEST(RectTransform, MovingTheTransformMovesTheAnchoredPosition) {
    UIWorld ui;
    Image* img = ui.AddImage("Icon", ui.root(), {100, 0}, {10, 10});
    auto& rt = *img->rectTransform();
    Canvas::ForceUpdateCanvases();  // a new canvas is placed on the screen at the next frame
    rt.transform().set_position({540 + 300, 960 + 50, 0});  // world units are screen pixels
    EXPECT_EQ(rt.anchoredPosition(), Vector2(300, 50));
    GameObject* holder = CreateUIObject(ui.world, "Holder", &ui.root());
    holder->GetComponent<RectTransform>()->set_anchoredPosition({200, 0});
    // The second argument keeps the world position, so the anchored position has to change: the
    // holder sits 200 to the right, which leaves 300 - 200 = 100.
    rt.transform().SetParent(&holder->transform(), true);
    EXPECT_EQ(rt.anchoredPosition(), Vector2(100, 50));
}

TEST(Canvas, ScalerScreenCameraAndWorldCanvasesReachTheScreen) {
    UIWorld ui;
    auto* scaler = ui.canvas->gameObject().AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    // Half the screen in both directions, so width and height agree on a factor of 2 and the
    // canvas measures 540 x 960 of its own units.
    scaler->referenceResolution = {540, 960};
    Image* img = ui.AddImage("Box", ui.root(), {0, 0}, {100, 100});
    ui.world.Step();
    EXPECT_FLOAT_EQ(ui.canvas->scaleFactor, 2.0f);
    EXPECT_EQ(ui.canvas->GetComponent<RectTransform>()->size(), Vector2(540, 960));
    // 100 units become 200 pixels around the centre (540, 960), so the corner is at (440, 860).
    ExpectRect(img->rectTransform()->GetScreenRect(), {440, 860, 200, 200});

    // The same canvas drawn by an orthographic camera far from the origin.
    GameObject* camGo = GameObject::Create(ui.world, "UICamera");
    camGo->transform().set_position({50, 50, -10});
    auto* cam = camGo->AddComponent<Camera>();
    ui.canvas->renderMode = RenderMode::ScreenSpaceCamera;
    ui.canvas->worldCamera = cam;
    // Same pixels as before: the canvas is placed and scaled to fill the camera's view, wherever
    // the camera stands.
    ExpectRect(img->rectTransform()->GetScreenRect(), {440, 860, 200, 200});
    // The canvas stands 100 units in front of the camera, which is at z = -10.
    EXPECT_NEAR(ui.canvas->transform().position().z, 90, 1e-3f);

    // A world canvas of 2 x 2 units at the origin, seen by the main camera (half height 5).
    camGo->set_tag("MainCamera");
    camGo->transform().set_position({0, 0, -10});
    GameObject* w = CreateUIObject(ui.world, "Background");
    auto* wc = w->AddComponent<Canvas>();
    wc->renderMode = RenderMode::WorldSpace;
    w->GetComponent<RectTransform>()->set_sizeDelta({2, 2});
    // The camera shows 10 units over 1920 pixels, so one unit is 192 pixels and the canvas of 2
    // units covers 384.
    float unit = 1920.0f / 10.0f;
    ExpectRect(w->GetComponent<RectTransform>()->GetScreenRect(), {540 - unit, 960 - unit, 2 * unit, 2 * unit});
    // With its camera inactive, the world canvas has no place on the screen, and the result is
    // empty instead of a zero rectangle.
    camGo->SetActive(false);
    EXPECT_FALSE(w->GetComponent<RectTransform>()->GetScreenRect().has_value());
}

TEST(ScrollRect, NormalisedPositionMovesTheContentInsideTheViewport) {
    UIWorld ui;
    GameObject* view = CreateUIObject(ui.world, "Scroll", &ui.root());
    view->GetComponent<RectTransform>()->set_sizeDelta({400, 1000});
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = CreateUIObject(ui.world, "Content", &view->transform());
    auto& c = *content->GetComponent<RectTransform>();
    // Anchored along the view's top edge, so a width delta of 0 means exactly as wide as the view.
    c.set_anchorMin({0, 1});
    c.set_anchorMax({1, 1});
    c.set_pivot({0.5f, 1});
    c.set_sizeDelta({0, 3000});
    c.set_anchoredPosition({0, 0});
    scroll->content = &c;
    scroll->horizontal = false;
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-5f);  // top in view
    scroll->set_verticalNormalizedPosition(0);
    // The scale runs from 1 at the top to 0 at the bottom. The content can move 3000 - 1000 =
    // 2000, so 0 lifts it by 2000 and 0.5 by 1000.
    EXPECT_NEAR(c.anchoredPosition().y, 2000, 1e-3f);
    scroll->set_verticalNormalizedPosition(0.5f);
    EXPECT_NEAR(c.anchoredPosition().y, 1000, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);  // content no wider than the view
}

TEST(AspectRatioFitter, FitsInsideOrEnvelopesItsParent) {
    UIWorld ui;
    GameObject* parent = CreateUIObject(ui.world, "Frame", &ui.root());
    parent->GetComponent<RectTransform>()->set_sizeDelta({400, 300});
    GameObject* img = CreateUIObject(ui.world, "Ad", &parent->transform());
    auto* fitter = img->AddComponent<AspectRatioFitter>();
    fitter->set_aspectRatio(2);
    fitter->set_aspectMode(AspectRatioFitter::AspectMode::FitInParent);
    // At ratio 2 the full width of 400 gives a height of 200, which fits into 300. The size
    // follows the setter without a Step.
    EXPECT_EQ(img->GetComponent<RectTransform>()->size(), Vector2(400, 200));
    fitter->set_aspectMode(AspectRatioFitter::AspectMode::EnvelopeParent);
    // Enveloping has to cover the height of 300, which takes a width of 600 and overhangs the
    // parent's 400.
    EXPECT_EQ(img->GetComponent<RectTransform>()->size(), Vector2(600, 300));
}

}  // namespace

/*
 * Plays pointer gestures against a small 1080 x 1920 canvas and checks which object is hit, called
 * or clicked. PointerDriver holds the finger's state and the world's Step lets the event system
 * act on it, so a press, move or release is followed by a Step before its effect is checked. The
 * table-driven cases change one thing in a fixed scene of two buttons and tap its centre. The
 * later tests read a journal of handler calls, drag a scroll view, and count how often a changed
 * graphic is rebuilt.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "tests/platform/ui/ui_test_support.h"

using namespace engine;
using uitest::UIWorld;

namespace {

// Two buttons overlapping at the centre of the screen: "Back" first in hierarchy, "Front" after
// it, so Front is drawn on top. Each case changes the scene, then taps the centre.
struct RoutingCase {
    const char* name;
    // Runs once both buttons exist and before the tap, so it can alter either button or add later
    // siblings and canvases that are drawn above them.
    std::function<void(UIWorld&, Button& back, Button& front)> setup;
    // Clicks expected from the single tap. A row with 0 and 0 means that the tap was swallowed, or
    // that no raycaster was there to see it.
    int backClicks;
    int frontClicks;
};

class Routing : public ::testing::TestWithParam<RoutingCase> {};

TEST_P(Routing, ATapClicksTheTopmostButtonThatTakesIt) {
    UIWorld ui;
    int back = 0, front = 0;
    Button* b = ui.AddButton("Back", ui.root(), {0, 0}, {300, 300}, &back);
    Button* f = ui.AddButton("Front", ui.root(), {0, 0}, {200, 200}, &front);
    GetParam().setup(ui, *b, *f);
    // The point is (540, 960) on screen and lies inside both the 300 x 300 and the 200 x 200
    // button, so position never decides the result, only the routing does.
    ui.Tap(UIWorld::Screen({0, 0}));
    EXPECT_EQ(back, GetParam().backClicks);
    EXPECT_EQ(front, GetParam().frontClicks);
}

// Adds a full-screen image as the last child of the canvas, hence in front of both buttons, and
// hands its group back through `group` so that a case can change it. Left as it is, the panel
// swallows the tap.
Image* Cover(UIWorld& ui, CanvasGroup** group) {
    Image* panel = ui.AddImage("Blocker", ui.root(), {0, 0}, {1080, 1920});
    *group = panel->gameObject().AddComponent<CanvasGroup>();
    return panel;
}

// A later root canvas with a full-screen image, at a sorting order.
void AddShadeCanvas(UIWorld& ui, int sortingOrder) {
    // Created without a parent, so its canvas is a root of its own and is ranked against the main
    // canvas by sorting order: at 10 the shade takes the tap, at -1 the front button still gets
    // it.
    GameObject* top = CreateUIObject(ui.world, "Overlay");
    top->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    // Needed for the shade to compete at all, since a canvas without an enabled raycaster takes no
    // pointer.
    top->AddComponent<GraphicRaycaster>();
    ui.AddImage("Shade", top->transform(), {0, 0}, {1080, 1920});
}

INSTANTIATE_TEST_SUITE_P(
    UIEvents, Routing,
    ::testing::Values(
        RoutingCase{"FrontOnTop", [](UIWorld&, Button&, Button&) {}, 0, 1},
        RoutingCase{"FrontInactive", [](UIWorld&, Button&, Button& f) { f.gameObject().SetActive(false); }, 1, 0},
        RoutingCase{"FrontNoRaycastTarget",
                    [](UIWorld&, Button&, Button& f) { f.GetComponent<Image>()->raycastTarget = false; }, 1, 0},
        RoutingCase{"FrontGraphicDisabled",
                    [](UIWorld&, Button&, Button& f) { f.GetComponent<Image>()->set_enabled(false); }, 1, 0},
        // The front button stays the pressed target, but a non-interactable one does not click.
        RoutingCase{"FrontNotInteractable", [](UIWorld&, Button&, Button& f) { f.interactable = false; }, 0, 0},
        RoutingCase{"FrontInNonInteractableGroup",
                    [](UIWorld&, Button&, Button& f) { f.gameObject().AddComponent<CanvasGroup>()->interactable = false; },
                    0, 0},
        RoutingCase{"FrontInGroupNotBlocking",
                    [](UIWorld&, Button&, Button& f) { f.gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false; },
                    1, 0},
        RoutingCase{"BlockingGroupCoversBoth",
                    [](UIWorld& ui, Button&, Button&) {
                        CanvasGroup* g;
                        Cover(ui, &g);
                    },
                    0, 0},
        RoutingCase{"GroupCoveringBothLetsThrough",
                    [](UIWorld& ui, Button&, Button&) {
                        CanvasGroup* g;
                        Cover(ui, &g);
                        // The image still covers the screen, but its group no longer stops the
                        // ray, which goes on to the front button and not to the back one.
                        g->blocksRaycasts = false;
                    },
                    0, 1},
        RoutingCase{"BackInNestedCanvasSortedAbove",
                    [](UIWorld&, Button& b, Button&) {
                        auto* c = b.gameObject().AddComponent<Canvas>();
                        // With the override the back button's own order of 5 puts it above the
                        // front button, which stays in the root canvas, although it comes earlier
                        // in the hierarchy.
                        c->overrideSorting = true;
                        c->sortingOrder = 5;
                        // A nested canvas needs its own raycaster. Without this line the back
                        // button would drop out of the raycast, as the front one does in the next
                        // case.
                        b.gameObject().AddComponent<GraphicRaycaster>();
                    },
                    1, 0},
        RoutingCase{"NestedCanvasWithoutRaycasterTakesNothing",
                    [](UIWorld&, Button&, Button& f) { f.gameObject().AddComponent<Canvas>(); }, 1, 0},
        RoutingCase{"CanvasWithoutRaycaster",
                    [](UIWorld& ui, Button&, Button&) { ui.canvas->GetComponent<GraphicRaycaster>()->set_enabled(false); },
                    0, 0},
        RoutingCase{"SecondCanvasSortedAbove", [](UIWorld& ui, Button&, Button&) { AddShadeCanvas(ui, 10); }, 0, 0},
        RoutingCase{"SecondCanvasSortedBelow", [](UIWorld& ui, Button&, Button&) { AddShadeCanvas(ui, -1); }, 0, 1}),
    [](const ::testing::TestParamInfo<RoutingCase>& info) { return std::string(info.param.name); });

// Writes the calls it gets as "<object> <call>". Several recorders can share one journal, which
// then shows the order across objects. The journal must be set before a pointer event arrives,
// because the handlers use it unchecked.
struct Recorder : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    std::vector<std::string>* journal = nullptr;
    void OnUIPointerDown(PointerEventData&) override { journal->push_back(gameObject().name() + " down"); }
    void OnUIPointerUp(PointerEventData&) override { journal->push_back(gameObject().name() + " up"); }
    void OnUIPointerClick(PointerEventData&) override { journal->push_back(gameObject().name() + " click"); }
};

TEST(UIEvents, PressBubblesFromALabelToItsButtonAndClickNeedsTheReleaseOverIt) {
    UIWorld ui;
    std::vector<std::string> journal;
    int clicks = 0;
    Button* button = ui.AddButton("Play", ui.root(), {0, 0}, {300, 100}, &clicks);
    button->gameObject().AddComponent<Recorder>()->journal = &journal;
    // The label is a child of the button and has no pointer handler of its own, so a press on it
    // has to climb to the button to be handled.
    GameObject* label = CreateUIObject(ui.world, "Label", &button->transform());
    label->AddComponent<Text>()->text = "Play";  // a raycast target over the button's image
    Button* other = ui.AddButton("Other", ui.root(), {0, 500}, {300, 100}, nullptr);
    other->gameObject().AddComponent<Recorder>()->journal = &journal;

    EventSystem& es = ui.world.System<EventSystem>();
    // The raycast answers with the object actually hit, not with the ancestor that will handle the
    // press.
    EXPECT_EQ(es.RaycastTop(UIWorld::Screen({0, 0})), label);

    PointerDriver::Press(UIWorld::Screen({0, 0}));
    ui.world.Step();
    EXPECT_TRUE(button->isPressed());
    EXPECT_TRUE(es.IsPointerOverGameObject());
    PointerDriver::Move(UIWorld::Screen({0, 500}));  // released over another button: no click
    ui.world.Step();
    PointerDriver::Release();
    ui.world.Step();
    // The release is reported to the button that took the press, not to the one under the finger,
    // so "Other" leaves no line although it has a recorder too.
    EXPECT_EQ(journal, (std::vector<std::string>{"Play down", "Play up"}));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isPressed());

    journal.clear();
    // Off centre but within the button's half size of 150 x 50, so press and release both belong
    // to it.
    ui.Tap(UIWorld::Screen({100, 20}));
    EXPECT_EQ(journal, (std::vector<std::string>{"Play down", "Play up", "Play click"}));
    EXPECT_EQ(clicks, 1);

    ui.world.Step();
    EXPECT_FALSE(es.IsPointerOverGameObject());  // no pointer, nothing over the UI
    PointerDriver::Press(UIWorld::Screen({0, -800}));  // empty canvas space
    ui.world.Step();
    EXPECT_FALSE(es.IsPointerOverGameObject());
    PointerDriver::Release();
    ui.world.Step();
}

TEST(UIEvents, DraggingAScrollViewMovesItsContentAndCancelsTheClick) {
    UIWorld ui;
    GameObject* view = CreateUIObject(ui.world, "Levels", &ui.root());
    view->GetComponent<RectTransform>()->set_sizeDelta({600, 800});
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    // With horizontal movement off, only the y of the content's anchored position has to be
    // followed.
    scroll->horizontal = false;
    GameObject* content = CreateUIObject(ui.world, "Content", &view->transform());
    auto& c = *content->GetComponent<RectTransform>();
    c.set_sizeDelta({600, 2400});
    // With pivot and anchors at the top centre, the anchored y is the distance scrolled: 0 shows
    // the top, and the hidden part is 2400 - 800 = 1600, far more than this drag needs.
    c.set_pivot({0.5f, 1});
    c.set_anchorMin({0.5f, 1});
    c.set_anchorMax({0.5f, 1});
    c.set_anchoredPosition({0, 0});
    scroll->content = &c;
    int clicks = 0;
    auto& tileRect = *ui.AddButton("Tile", content->transform(), {0, -200}, {400, 200}, &clicks)->GetComponent<RectTransform>();
    tileRect.set_anchorMin({0.5f, 1});  // 200 below the content's top edge
    tileRect.set_anchorMax({0.5f, 1});

    // The view is centred and 800 high, so its top edge is at 400 and the tile's centre, 200 below
    // it, is at 200.
    Vector2 tile = UIWorld::Screen({0, 400 - 200});
    ASSERT_EQ(ui.world.System<EventSystem>().RaycastTop(tile), &tileRect.gameObject());
    PointerDriver::Press(tile);
    ui.world.Step();
    PointerDriver::Move(tile + Vector2{0, 5});  // below the drag threshold
    ui.world.Step();
    PointerDriver::Move(tile + Vector2{0, 100});  // the drag begins here
    ui.world.Step();
    PointerDriver::Move(tile + Vector2{0, 400});
    ui.world.Step();
    PointerDriver::Release();
    ui.world.Step();
    EXPECT_EQ(clicks, 0);
    // Movement counts from where the drag began, not from the press: 400 - 100 = 300.
    EXPECT_NEAR(c.anchoredPosition().y, 300, 1e-3f);

    // The tile's centre is now at 200 + 300 = 500, above the view's top edge at 400. It can still
    // be tapped there because the view has no mask.
    ui.Tap(tile + Vector2{0, 300});  // the tile moved up with the content
    EXPECT_EQ(clicks, 1);
}

// An image that counts how often its material is asked for and hands out a changed one. The
// counter is mutable because the overridden method is const.
struct CutOut : Image {
    mutable int asked = 0;
    std::shared_ptr<Material> materialForRendering() const override {
        ++asked;
        // Works on a copy, since setting the value on the base's shared material would change it
        // for its other users.
        auto m = std::make_shared<Material>(*Image::materialForRendering());
        m->SetInt("_StencilComp", 6);
        return m;
    }
};

TEST(UIEvents, ChangedGraphicsAreRebuiltAtTheEndOfTheFrame) {
    UIWorld ui;
    GameObject* g = CreateUIObject(ui.world, "Mask", &ui.root());
    auto* img = g->AddComponent<CutOut>();
    // Two changes in one frame only leave the graphic dirty; the Step then settles both with one
    // rebuild and one request for the material.
    img->set_color({1, 1, 1, 0.5f});
    img->set_color({1, 1, 1, 0.25f});
    EXPECT_TRUE(img->isDirty());
    ui.world.Step();
    EXPECT_FALSE(img->isDirty());
    EXPECT_EQ(img->rebuildCount(), 1);
    EXPECT_EQ(img->asked, 1);
    EXPECT_EQ(img->lastRenderedMaterial()->GetInt("_StencilComp"), 6);
    // Nothing changed since the last frame, so the rebuild count stays at 1.
    ui.world.Step();
    EXPECT_EQ(img->rebuildCount(), 1);
}

}  // namespace

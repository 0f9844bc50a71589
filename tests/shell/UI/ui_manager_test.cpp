/*
 * Drives a bare UIManager with small screens and popups that write their init, show and hide into
 * a journal, and checks how it creates, reuses, orders, releases and forgets views. Templates are
 * registered first; a view is then asked for by its type, and its instance is placed in the screen
 * or popup container. The journal belongs to the fixture and is reached through a global pointer,
 * which is valid only while a fixture is alive. Destruction takes effect later than the call that
 * asks for it, so several checks step the world before looking at what is left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "src/shell/UI/Core/UIManager.h"

namespace uimanagertest {

using namespace engine;

// The manager creates the views, so a test cannot hand them a journal; they find it here. The
// hooks of Logged do not check for null.
std::vector<std::string>* g_journal = nullptr;

// Wraps ScreenBase or PopupBase alike. Each hook calls the base first, so a journal entry means
// the base's work is already done.
template <class Base>
struct Logged : Base {
    void OnInit(::UIManager* m) override {
        Base::OnInit(m);
        g_journal->push_back(Label() + " init");
    }
    void Show() override {
        Base::Show();
        g_journal->push_back(Label() + " show");
    }
    void Hide() override {
        Base::Hide();
        g_journal->push_back(Label() + " hide");
    }
    // The template's name (an instance is named "<template>(Clone)").
    std::string Label() const {
        // this-> is needed because gameObject() comes from a base that depends on the template
        // parameter. "A(Clone)" gives "A"; a name without the suffix is kept whole.
        std::string n = this->gameObject().name();
        auto at = n.find("(Clone)");
        return at == std::string::npos ? n : n.substr(0, at);
    }
};

struct AScreen : Logged<ScreenBase> {};
struct BScreen : Logged<ScreenBase> {};
struct CScreen : Logged<ScreenBase> {};
// Is an AScreen to C++, yet must not answer a request for AScreen, since templates match by exact
// type.
struct DerivedAScreen : AScreen {};
// Never given a template, like MissingPopup, so that asking for it fails.
struct MissingScreen : ScreenBase {};
// Destroys its own object when hidden, as the loading screen does.
struct SelfDestroyingScreen : Logged<ScreenBase> {
    void Hide() override {
        Logged<ScreenBase>::Hide();
        // Comes last, so the base's hide and the journal entry still work on a whole object.
        Destroy(&gameObject());
    }
};
struct FancyPopup : Logged<PopupBase> {
    Ref<Image> backdrop;
    Ref<RectTransform> panel;
    void Show() override {
        Logged<PopupBase>::Show();
        // Runs after the base's show and sets the starting alpha and scale at once, before the
        // first frame.
        PlayAppearAnimation(*backdrop, *panel);
    }
};
struct MissingPopup : PopupBase {};

struct UIManagerWorld : ::testing::Test {
    World world;
    std::vector<std::string> journal;
    UIManager* manager = nullptr;
    LogCapture log;

    UIManagerWorld() {
        g_journal = &journal;
        GameObject* go = GameObject::Create(world, "UIManager");
        manager = go->AddComponent<UIManager>();
        manager->_screenContainer = &GameObject::Create(world, "Screens", &go->transform())->transform();
        manager->_popupContainer = &GameObject::Create(world, "Popups", &go->transform())->transform();
    }
    // Runs before the members are destroyed, so the pointer is already null while the world is
    // torn down; no Logged hook may run from there.
    ~UIManagerWorld() override { g_journal = nullptr; }

    // The CanvasGroup is the component that the view's CanvasGroup() has to return after init.
    template <class T>
    T* Template(const std::string& name) {
        GameObject* t = world.CreateTemplate(name);
        t->AddComponent<CanvasGroup>();
        return t->AddComponent<T>();
    }
    // The order of these calls is the template order, and with it the drawing order of the
    // screens.
    template <class T>
    void AddScreenTemplate(const std::string& name) { manager->_screenTemplates.emplace_back(Template<T>(name)); }

    // Lists the container's children in sibling order, including inactive ones and whatever has
    // not yet been removed from it.
    std::vector<std::string> ScreenOrder() const {
        std::vector<std::string> names;
        for (Transform* t : manager->_screenContainer->children()) {
            std::string n = t->gameObject().name();
            names.push_back(n.substr(0, n.find("(Clone)")));
        }
        return names;
    }
};

TEST_F(UIManagerWorld, HidingAScreenNeverShownCreatesItThenHidesIt) {
    AddScreenTemplate<AScreen>("A");
    AScreen* a = manager->HideScreen<AScreen>();
    ASSERT_NE(a, nullptr);
    // There is no "A show": a screen created by a hide is initialised and hidden without being
    // shown first.
    EXPECT_EQ(journal, (std::vector<std::string>{"A init", "A hide"}));
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_EQ(a->transform().parent(), manager->_screenContainer.get());
    EXPECT_EQ(a->UIManager(), manager);
    EXPECT_EQ(a->CanvasGroup(), a->GetComponent<CanvasGroup>());
    EXPECT_EQ(manager->GetScreen<AScreen>(), a);  // one of each
    EXPECT_EQ(manager->ShowScreen<AScreen>(), a);
    EXPECT_TRUE(a->IsShowing());
    EXPECT_TRUE(a->gameObject().activeInHierarchy());
}

TEST_F(UIManagerWorld, ReleasingAViewThenAskingAgainCreatesAFreshOne) {
    AddScreenTemplate<AScreen>("A");
    AScreen* first = manager->ShowScreen<AScreen>();
    // Kept as a number, so that first need not be touched once it has been released.
    uint64_t firstId = first->GetInstanceID();
    manager->ReleaseScreen<AScreen>();
    journal.clear();
    AScreen* second = manager->ShowScreen<AScreen>();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetInstanceID(), firstId);
    EXPECT_EQ(journal, (std::vector<std::string>{"A init", "A show"}));
    // Gives the released view's destruction time to finish, to prove that it takes neither the new
    // view with it nor leaves the old one in the container.
    world.Step();
    Ref<AScreen> secondRef(second);
    EXPECT_TRUE(secondRef);
    EXPECT_EQ(ScreenOrder(), std::vector<std::string>{"A"});
    manager->ReleaseScreen<BScreen>();  // nothing to release: nothing happens
}

TEST_F(UIManagerWorld, CreatedViewsAreDrawnInTemplateOrder) {
    AddScreenTemplate<AScreen>("A");
    AddScreenTemplate<BScreen>("B");
    AddScreenTemplate<CScreen>("C");
    manager->GetScreen<CScreen>();
    manager->GetScreen<AScreen>();
    // A was created after C but has to be placed before it.
    EXPECT_EQ(ScreenOrder(), (std::vector<std::string>{"A", "C"}));
    manager->GetScreen<BScreen>();
    EXPECT_EQ(ScreenOrder(), (std::vector<std::string>{"A", "B", "C"}));
    // The journal keeps the order of creation, C, A, B, which shows that the drawing order comes
    // from the template list and not from the requests.
    EXPECT_TRUE(journal == (std::vector<std::string>{"C init", "A init", "B init"}));
}

TEST_F(UIManagerWorld, NoTemplateOfTheExactTypeLogsTheFullTypeName) {
    manager->_screenTemplates.emplace_back(Template<DerivedAScreen>("DerivedA"));
    EXPECT_EQ(manager->ShowScreen<AScreen>(), nullptr);  // a derived template does not match
    EXPECT_EQ(manager->HideScreen<MissingScreen>(), nullptr);
    EXPECT_EQ(manager->GetScreen<MissingScreen>(), nullptr);
    manager->ReleaseScreen<MissingScreen>();
    EXPECT_EQ(manager->ShowPopup<MissingPopup>(), nullptr);
    EXPECT_EQ(manager->HidePopup<MissingPopup>(), nullptr);
    EXPECT_EQ(manager->GetPopup<MissingPopup>(), nullptr);
    // Seven failing calls leave four errors: one for AScreen, one from the three calls on
    // MissingScreen and two from the three on MissingPopup. The rest return without logging. Names
    // use a dot between namespace and type.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Invalid screen uimanagertest.AScreen",
                                                       "Invalid screen uimanagertest.MissingScreen",
                                                       "Invalid popup uimanagertest.MissingPopup",
                                                       "Invalid popup uimanagertest.MissingPopup"}));
    // The same template works when asked for by its own type, so the null above came from the type
    // match alone.
    EXPECT_NE(manager->ShowScreen<DerivedAScreen>(), nullptr);
    EXPECT_TRUE(journal.empty() == false);
}

TEST_F(UIManagerWorld, AViewThatDestroysItselfIsForgotten) {
    AddScreenTemplate<SelfDestroyingScreen>("Loading");
    auto* first = manager->ShowScreen<SelfDestroyingScreen>();
    uint64_t firstId = first->GetInstanceID();
    manager->HideScreen<SelfDestroyingScreen>();
    // Still this frame: the old one is on its way out, so a new one is made.
    auto* again = manager->ShowScreen<SelfDestroyingScreen>();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->GetInstanceID(), firstId);
    Ref<SelfDestroyingScreen> againRef(again);
    // Hidden directly and not through the manager, which therefore has to notice by itself that
    // the view is gone.
    again->Hide();
    world.Step();
    EXPECT_FALSE(againRef);
    auto* third = manager->ShowScreen<SelfDestroyingScreen>();
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->IsShowing());
    world.Step();
    // Of the three instances made, only the last is still in the container.
    EXPECT_EQ(ScreenOrder(), std::vector<std::string>{"Loading"});
}

TEST_F(UIManagerWorld, PopupAppearAnimationFadesTheBackdropAndSettlesThePanel) {
    // Built by hand because the popup needs a RectTransform and two children. Both hang under the
    // template, so they are copied along with it.
    GameObject* t = world.CreateTemplate("Settings");
    t->AddComponent<RectTransform>();
    t->AddComponent<CanvasGroup>();
    auto* popup = t->AddComponent<FancyPopup>();
    GameObject* bg = CreateUIObject(world, "Backdrop", &t->transform());
    popup->backdrop = bg->AddComponent<Image>();
    popup->panel = CreateUIObject(world, "Panel", &t->transform())->GetComponent<RectTransform>();
    manager->_popupTemplates.emplace_back(popup);

    FancyPopup* shown = manager->ShowPopup<FancyPopup>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->UILayer(), EUILayer::Popup);
    // No frame has passed since the show: the backdrop starts clear and the panel a tenth too
    // large.
    EXPECT_FLOAT_EQ(shown->backdrop->color().a, 0.0f);
    EXPECT_EQ(shown->panel->transform().localScale(), Vector3(1.1f, 1.1f, 1.1f));
    world.StepSeconds(0.15f);
    EXPECT_GT(shown->backdrop->color().a, 0.0f);
    EXPECT_LT(shown->backdrop->color().a, 0.98f);
    EXPECT_LT(shown->panel->transform().localScale().x, 1.05f);  // OutBack dips below 1.1 fast
    // 0.35 s in all, past the end of the animation, so the scale is exactly one and the backdrop
    // rests at 0.98, not at full opacity.
    world.StepSeconds(0.2f);
    EXPECT_NEAR(shown->backdrop->color().a, 0.98f, 1e-5f);
    EXPECT_EQ(shown->panel->transform().localScale(), Vector3::one());
    EXPECT_EQ(shown->transform().parent(), manager->_popupContainer.get());
}

}  // namespace uimanagertest

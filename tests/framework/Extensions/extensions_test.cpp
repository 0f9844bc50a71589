/*
 * Exercises small helper functions on engine objects and plain values, from colours, transforms
 * and text to scrolling, animators and component copies. Tests that need scene objects build their
 * own World, call a helper and read the result back from the object. Destroying children takes
 * effect at the next world step, while canvas layout is forced by hand. The copy test at the end
 * relies on a declaration for a test component, which is why the unnamed namespace is closed and
 * reopened part way through.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/world.h"
#include "platform/render/animator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "src/framework/Extensions/AnimatorExtension.h"
#include "src/framework/Extensions/ColorExtension.h"
#include "src/framework/Extensions/ComponentExtension.h"
#include "src/framework/Extensions/DateTimeExtension.h"
#include "src/framework/Extensions/ImageExtension.h"
#include "src/framework/Extensions/RectExtension.h"
#include "src/framework/Extensions/SceneObjectExtension.h"
#include "src/framework/Extensions/ScrollViewExtension.h"
#include "src/framework/Extensions/SpriteAlphaExtension.h"
#include "src/framework/Extensions/StringExtension.h"
#include "src/framework/Extensions/TranformExtension.h"
#include "src/framework/Extensions/TypeExtensions.h"
#include "src/framework/Extensions/UiRectExtension.h"
#include "src/framework/Extensions/VectorExtension.h"

using namespace engine;
using namespace Framework;

namespace {

TEST(AlphaExtensions, SetAlphaReplacesOnlyTheAlpha) {
    World world;
    auto* sr = GameObject::Create(world, "Sprite")->AddComponent<SpriteRenderer>();
    sr->set_color({1, 0.2f, 0.3f, 1});
    SpriteAlphaExtension::SetAlpha(*sr, 0.5f);
    EXPECT_EQ(sr->color(), Color(1, 0.2f, 0.3f, 0.5f));
    SpriteAlphaExtension::SetAlpha(*sr, 1.5f);  // not clamped
    EXPECT_FLOAT_EQ(sr->color().a, 1.5f);

    // FitCamera: a 2 x 1 sprite filling an orthographic view 10 high on a 1080 x 1920 screen.
    GameObject* camGo = GameObject::Create(world, "Cam");
    auto* cam = camGo->AddComponent<Camera>();
    SpriteAlphaExtension::FitCamera(*sr, *cam);  // no sprite: nothing
    // Without a sprite there is no size to divide by, so the scale must be untouched.
    EXPECT_EQ(sr->transform().localScale(), Vector3::one());
    sr->sprite = Sprite("bg", {2, 1});
    SpriteAlphaExtension::FitCamera(*sr, *cam);
    // The view is 10 high and 10 * 1080 / 1920 = 5.625 wide. Divided by the sprite's size of 2 x 1
    // this gives a scale of 2.8125 by 10, so the sprite fills the view without keeping its
    // proportions.
    EXPECT_EQ(sr->transform().localScale(), Vector3(10.0f * 1080 / 1920 / 2, 10, 1));

    GameObject* ui = CreateUIObject(world, "Icon");
    auto* img = ui->AddComponent<Image>();
    img->set_color({0.1f, 0.2f, 0.3f, 0.9f});
    ImageExtension::SetAlpha(*img, 0.5f);
    EXPECT_EQ(img->color(), Color(0.1f, 0.2f, 0.3f, 0.5f));
    EXPECT_TRUE(img->isDirty());  // redrawn at the end of the frame
}

TEST(TranformExtension, SetEulerAngleZKeepsXAndYOfTheWorldRotation) {
    World world;
    GameObject* parent = GameObject::Create(world, "Parent");
    // A turned parent makes local and world rotation differ, so a helper that wrote the angle as a
    // local one would fail the comparison below.
    parent->transform().set_eulerAngles({0, 0, 45});
    GameObject* logo = GameObject::Create(world, "Logo", &parent->transform());
    logo->transform().set_eulerAngles({10, 20, 30});
    TranformExtension::SetEulerAngleZ(logo->transform(), -3);
    EXPECT_EQ(logo->transform().rotation(), Quaternion::Euler(10, 20, -3));
    // The Add helper is relative and the Set helper absolute. Each touches one axis, which the
    // unchanged components in the two checks confirm.
    TranformExtension::AddLocalPosX(logo->transform(), 2);
    TranformExtension::SetLocalScaleY(logo->transform(), 3);
    EXPECT_EQ(logo->transform().localPosition(), Vector3(2, 0, 0));
    EXPECT_EQ(logo->transform().localScale(), Vector3(1, 3, 1));
}

// Members are initialised in the order of declaration, so the world comes first and parents come
// before their children. Creation order is also sibling order, on which the expected search
// results depend.
struct Tree : ::testing::Test {
    World world;
    GameObject* root = GameObject::Create(world, "Root");
    // Root
    //   A
    //     Target   (depth 2, first in depth-first order)
    //   B
    //   target-Shallow (depth 1, last child)
    GameObject* a = GameObject::Create(world, "A", &root->transform());
    GameObject* deep = GameObject::Create(world, "Target", &a->transform());
    GameObject* b = GameObject::Create(world, "B", &root->transform());
    // Has the same name as the deeper object, so which of the two comes back reveals the search
    // order.
    GameObject* shallow = GameObject::Create(world, "Target", &root->transform());
};

TEST_F(Tree, BreadthFirstFindsTheShallowChildAndDepthFirstTheDeepOne) {
    // Breadth first looks at A, B and this Target before going a level down. Depth first goes into
    // A straight away and meets the deeper one.
    EXPECT_EQ(TranformExtension::FindDeepChildBFS(root->transform(), "Target"), &shallow->transform());
    EXPECT_EQ(TranformExtension::FindDeepChildDFS(root->transform(), "Target"), &deep->transform());
    EXPECT_EQ(TranformExtension::FindDeepChildBFS(root->transform(), "Root"), nullptr);  // never itself
    // "ARG" occurs inside "Target" when case is ignored; the same search with case respected finds
    // nothing.
    EXPECT_EQ(TranformExtension::FindDeepChildDFS(root->transform(), "ARG", EStringMatchType::Contains_IgnoreCase),
              &deep->transform());
    EXPECT_EQ(TranformExtension::FindDeepChildDFS(root->transform(), "ARG", EStringMatchType::Contains), nullptr);
    EXPECT_EQ(TranformExtension::FindDeepChildBFS(root->transform(), "b", EStringMatchType::Exactly_IgnoreCase),
              &b->transform());
}

TEST_F(Tree, ChildCountsAndDestroyAllChildrenWithExceptions) {
    b->SetActive(false);
    // Counts direct children: A, B and the shallow Target. The Target below A is not included, and
    // the inactive B counts only when the flag is true.
    EXPECT_EQ(TranformExtension::GetChildCount(root->transform(), true), 3);
    EXPECT_EQ(TranformExtension::GetChildCount(root->transform(), false), 2);
    a->AddComponent<SpriteRenderer>();
    // There are two ways to be spared: A by having the component named as the template argument, B
    // by its name. That leaves just the shallow Target to destroy.
    TranformExtension::DestroyAllChildren<SpriteRenderer>(root->transform(), "B");
    EXPECT_EQ(root->transform().childCount(), 3);  // deferred to the end of the frame
    world.Step();
    ASSERT_EQ(root->transform().childCount(), 2);
    // The survivors keep their order and close the gap.
    EXPECT_EQ(root->transform().GetChild(0), &a->transform());
    EXPECT_EQ(root->transform().GetChild(1), &b->transform());
}

TEST(StringExtension, MatchingAndCaseAreCultureIndependent) {
    EXPECT_TRUE(StringExtension::IsMatchWith("Level", "Level"));
    EXPECT_FALSE(StringExtension::IsMatchWith("Level", "level"));
    EXPECT_TRUE(StringExtension::IsMatchWith("LEVEL", "level", EStringMatchType::Exactly_IgnoreCase));
    EXPECT_TRUE(StringExtension::IsMatchWith("title", "TITLE", EStringMatchType::Exactly_IgnoreCase));  // no Turkish i
    EXPECT_TRUE(StringExtension::IsMatchWith("MonsterEyes", "Eye", EStringMatchType::Contains));
    EXPECT_TRUE(StringExtension::IsMatchWith("MonsterEyes", "eYE", EStringMatchType::Contains_IgnoreCase));
    // É is two bytes in UTF-8, so ignoring case has to work on whole characters and not just on
    // ASCII letters.
    EXPECT_TRUE(StringExtension::Contains("ÉCOLE", "éc", true));
    EXPECT_EQ(StringExtension::SplitCamelCase("playerName"), "Player Name");
    // A run of capitals stays together, and its last letter starts the next word when a small
    // letter follows. That gives "HTML" and "Parser", not "HTMLP" and "arser".
    EXPECT_EQ(StringExtension::SplitCamelCase("HTMLParser"), "HTML Parser");
    EXPECT_EQ(StringExtension::SplitCamelCase(""), "");
    EXPECT_EQ(StringExtension::CapitalizeFirstChar("monster"), "Monster");
    EXPECT_EQ(StringExtension::CapitalizeFirstChar("Monster"), "Monster");
    // The first character can be longer than one byte; raising only the first byte would break the
    // text.
    EXPECT_EQ(StringExtension::CapitalizeFirstChar("élan"), "Élan");
    EXPECT_EQ(StringExtension::CapitalizeFirstChar(""), "");  // empty text comes back empty
    // The cast gives the null pointer the type const char*. Null is an error for the caller,
    // whereas empty text is valid input.
    EXPECT_THROW(StringExtension::CapitalizeFirstChar(static_cast<const char*>(nullptr)), std::invalid_argument);
}

TEST(StringExtension, TryParseToFloatReadsInvariantNumbersOnly) {
    struct Case {
        const char* text;
        float value;
    };
    // Text that is not a number gives 0, so a caller cannot tell it from a real zero. Outer
    // spaces, a sign and an exponent are accepted; a comma is refused both as decimal point and as
    // thousands separator. 1e-60 is too small for a float and becomes 0.
    const Case cases[] = {{"1.5", 1.5f},   {"  -2.25 ", -2.25f}, {"+3", 3.0f}, {"1e3", 1000.0f}, {".5", 0.5f},
                          {"1,5", 0.0f},   {"1,000", 0.0f},      {"abc", 0.0f}, {"", 0.0f},       {"1.5x", 0.0f},
                          {"--1", 0.0f},   {"1e-60", 0.0f}};
    // The text is added to the failure message so that the failing row can be identified.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(StringExtension::TryParseToFloat(c.text), c.value) << c.text;
    // Too large a number is not treated as bad text: it becomes infinity and keeps its sign.
    EXPECT_EQ(StringExtension::TryParseToFloat("-1e60"), -std::numeric_limits<float>::infinity());
}

TEST(ValueExtensions, RectsColoursVectorsAndDates) {
    // The first rectangle ends at x = 1 where the second starts, and touching counts as
    // intersecting.
    EXPECT_TRUE(RectExtension::Intersects({0, 0, 1, 1}, {1, 0, 1, 1}));  // a shared edge
    EXPECT_FALSE(RectExtension::Intersects({0, 0, 1, 1}, {1.01f, 0, 1, 1}));
    // 0.5 * 255 = 127.5 rounds up to 128, which is 80 in hexadecimal. The alpha does not appear in
    // the text.
    EXPECT_EQ(ColorExtension::ToHtmlStringRGB({1, 0.5f, 0, 0.2f}), "FF8000");
    // Channels are limited to the range first: -1 becomes 00 and 2 becomes FF, while 0.2 * 255 =
    // 51 is 33.
    EXPECT_EQ(ColorExtension::ToHtmlStringRGB({-1, 2, 0.2f}), "00FF33");
    EXPECT_EQ(ColorExtension::WithAlpha(Color::red(), 0.25f), Color(1, 0, 0, 0.25f));
    Vector2 r = VectorExtension::Rotate(Vector2{0, 1}, 90);  // clockwise
    EXPECT_NEAR(r.x, 1, 1e-5f);
    EXPECT_NEAR(r.y, 0, 1e-5f);
    // The angle is that of the line from the first point to the second, measured from the x axis.
    // Here the line goes straight up, hence 90.
    EXPECT_NEAR(VectorExtension::GetAngleInDegree(Vector2{1, 1}, Vector2{1, 3}), 90, 1e-4f);
    DateTime d = DateTime::Make(2027, 3, 4, 15, 16, 17, DateTimeKind::Local);
    // Seconds are not given and fall to 0 instead of keeping the 17; the date stays.
    DateTime c = DateTimeExtension::ChangeTime(d, 8, 30);
    EXPECT_EQ(c, DateTime::Make(2027, 3, 4, 8, 30, 0, DateTimeKind::Local));
}

TEST(UiExtensions, OffsetsStretchAndScrollFocus) {
    World world;
    GameObject* canvas = CreateUIObject(world, "Canvas");
    canvas->AddComponent<Canvas>();
    // No world step runs in this test, so the canvas layout has to be brought up to date by hand.
    Canvas::ForceUpdateCanvases();
    GameObject* panel = CreateUIObject(world, "Panel", &canvas->transform());
    auto& rt = *panel->GetComponent<RectTransform>();
    // Position and scale start out wrong on purpose, as stretching must reset the scale to one.
    rt.transform().set_localPosition({5, 5, 0});
    rt.transform().set_localScale({2, 2, 2});
    UiRectExtension::StretchFullParent(rt);
    EXPECT_EQ(rt.size(), Vector2(1080, 1920));
    EXPECT_EQ(rt.transform().localScale(), Vector3::one());
    UiRectExtension::SetLeft(rt, 10);
    UiRectExtension::SetTop(rt, 20);
    EXPECT_EQ(rt.offsetMin(), Vector2(10, 0));
    // Offsets are measured from the anchors, so an inset of 20 from the top is stored as -20,
    // while the left inset keeps its sign.
    EXPECT_EQ(rt.offsetMax(), Vector2(0, -20));
    // The ratio is height over width, so a height of 100 at 0.5 gives a width of 100 / 0.5 = 200.
    UiRectExtension::SetSizeByHeight(rt, 100, 0.5f);
    EXPECT_EQ(rt.sizeDelta(), Vector2(200, 100));

    auto* img = panel->AddComponent<Image>();
    ImageExtension::SetSizeByWidth(*img, 50);  // no sprite: nothing
    EXPECT_EQ(rt.sizeDelta(), Vector2(200, 100));
    img->sprite = Sprite("wide", {4, 2});
    ImageExtension::SetSizeByWidth(*img, 50);
    // The height follows the sprite's proportions: 50 * 2 / 4 = 25.
    EXPECT_EQ(rt.sizeDelta(), Vector2(50, 25));

    // A 400-high viewport over 2000-high content: centring a point 1000 up the content.
    GameObject* view = CreateUIObject(world, "View", &canvas->transform());
    view->GetComponent<RectTransform>()->set_sizeDelta({300, 400});
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = CreateUIObject(world, "Content", &view->transform());
    content->GetComponent<RectTransform>()->set_sizeDelta({300, 2000});
    scroll->content = content->GetComponent<RectTransform>();
    Vector2 p = ScrollViewExtension::CalculateFocusedScrollPosition(*scroll, Vector2{150, 1000});
    // Half the viewport, 200, is subtracted to bring the point to the middle, and the result is
    // divided by the scrollable range of 2000 - 400 = 1600. That gives 0.5.
    EXPECT_NEAR(p.y, (1000 - 200) / 1600.0f, 1e-5f);
    // Content and viewport are both 300 wide, so the horizontal range is 0 and cannot be divided
    // by.
    EXPECT_NEAR(p.x, scroll->horizontalNormalizedPosition(), 1e-5f);  // no horizontal room: kept
    ScrollViewExtension::FocusAtPoint(*scroll, {150, 1000});
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST(ObjectExtensions, LayersChildrenTemplatesAndAnimators) {
    World world;
    GameObject* root = GameObject::Create(world, "Root");
    GameObject* c1 = GameObject::Create(world, "C1", &root->transform());
    GameObject* c2 = GameObject::Create(world, "C2", &c1->transform());
    SceneObjectExtension::SetLayerRecursively(*root, 8);
    EXPECT_EQ(c2->layer(), 8);
    SceneObjectExtension::SetActiveChilds(*root, false);
    EXPECT_FALSE(c1->activeSelf());
    // Switching off reaches the direct children only. The grandchild's own flag stays true even
    // though its parent is now inactive.
    EXPECT_TRUE(c2->activeSelf());
    EXPECT_FALSE(SceneObjectExtension::IsStoredTemplate(*root));
    EXPECT_TRUE(SceneObjectExtension::IsStoredTemplate(*world.CreateTemplate("Prefab")));

    auto controller = std::make_shared<RuntimeAnimatorController>();
    auto clip = std::make_shared<AnimationClip>(AnimationClip{"Grind_Loop", 1, true});
    controller->animationClips = {clip};
    controller->parameters = {{"On", AnimatorControllerParameterType::Bool}};
    auto* anim = root->AddComponent<Animator>();
    anim->set_runtimeAnimatorController(controller);
    EXPECT_TRUE(AnimatorExtension::HasParameterOfType(*anim, "On", AnimatorControllerParameterType::Bool));
    // Parameter names respect case, unlike the clip name checked below.
    EXPECT_FALSE(AnimatorExtension::HasParameterOfType(*anim, "on", AnimatorControllerParameterType::Bool));
    EXPECT_FALSE(AnimatorExtension::HasParameterOfType(*anim, "", AnimatorControllerParameterType::Bool));
    EXPECT_TRUE(AnimatorExtension::ContainsAnimation(*anim, "grind_loop"));
    EXPECT_TRUE(AnimatorExtension::ContainsAnimation(*anim, clip));
    // A clip passed as a pointer is matched by identity, so a copy with equal contents is not
    // found.
    EXPECT_FALSE(AnimatorExtension::ContainsAnimation(*anim, std::make_shared<AnimationClip>(*clip)));
}

// One field is declared for copying and the other is not, which lets the copy test see both
// outcomes.
struct Tint : Component {
    float strength = 0;
    int runtimeOnly = 0;
};

}  // namespace

// A specialisation has to stand in a namespace that encloses the template, so it cannot sit inside
// the unnamed one. It must also come before the first use of the declaration for this type.
template <>
struct Framework::SerializableDeclaration<Tint> {
    static constexpr bool marked = true;
    static constexpr int fieldCount = 1;
    // Lists by hand what a copy carries over. A field not assigned here keeps its default in the
    // copy, so a new field that should be copied needs a line here and a higher fieldCount.
    static void CopyFields(const Tint& from, Tint& to) { to.strength = from.strength; }
};

namespace {

enum class Mode { A, B };
// Has no declaration like the one above, and that alone makes it count as not serialisable, simple
// as it is.
struct Plain {
    int x = 0;
};
struct Abstract {
    virtual ~Abstract() = default;
    virtual void F() = 0;
};

TEST(TypeExtensions, SerialisableTypesAndDeclaredCopies) {
    EXPECT_TRUE(TypeExtensions::IsEngineSerializable<int>());
    EXPECT_TRUE(TypeExtensions::IsEngineSerializable<std::string>());
    EXPECT_TRUE(TypeExtensions::IsEngineSerializable<Vector3>());
    EXPECT_TRUE(TypeExtensions::IsEngineSerializable<Mode>());
    EXPECT_TRUE(TypeExtensions::IsEngineSerializable<Tint>());  // an engine object
    EXPECT_FALSE(TypeExtensions::IsEngineSerializable<Plain>());  // not declared serialisable
    EXPECT_FALSE(TypeExtensions::IsEngineSerializable<Abstract>());

    World world;
    GameObject* from = GameObject::Create(world, "From");
    GameObject* to = GameObject::Create(world, "To");
    auto* t = from->AddComponent<Tint>();
    t->strength = 0.7f;
    // Differs from the default of 0, so the check below would notice if this field were copied.
    t->runtimeOnly = 3;
    Tint* copy = ComponentExtension::CopyComponent(*t, *to);
    EXPECT_EQ(to->GetComponent<Tint>(), copy);
    EXPECT_FLOAT_EQ(copy->strength, 0.7f);
    EXPECT_EQ(copy->runtimeOnly, 0);
    // The target already has the component, so the values go into it and the same pointer comes
    // back.
    EXPECT_EQ(ComponentExtension::CopyComponent(*t, *to), copy);  // reused, not added again
}

}  // namespace

// Transforms: hierarchy, placement, re-parenting; layers.
#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "tests/platform/engine/journal.h"

using namespace engine;

TEST(Transform, WorldPlacementComposesParentTranslationRotationAndScale) {
    World world;
    auto* p = GameObject::Create(world, "P");
    p->transform().set_position({10, 0, 0});
    p->transform().set_localEulerAngles({0, 0, 90});
    p->transform().set_localScale({2, 2, 2});
    auto* c = GameObject::Create(world, "C", &p->transform());
    c->transform().set_localPosition({1, 0, 0});
    // The local (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0), then moved by
    // (10, 0, 0).
    EXPECT_EQ(c->transform().position(), Vector3(10, 2, 0));
    EXPECT_NEAR(c->transform().eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(c->transform().lossyScale(), Vector3(2, 2, 2));
    // Setting a world position runs the same chain backwards: less the parent's position it is (0,
    // 4, 0), turned back (4, 0, 0), and halved (2, 0, 0).
    c->transform().set_position({10, 4, 0});
    EXPECT_EQ(c->transform().localPosition(), Vector3(2, 0, 0));
    EXPECT_EQ(p->transform().InverseTransformPoint(p->transform().TransformPoint({3, 4, 0})), Vector3(3, 4, 0));
}

TEST(Transform, SetParentKeepsWorldPlacementUnlessToldOtherwise) {
    World world;
    auto* p = GameObject::Create(world, "P");
    p->transform().set_position({5, 5, 0});
    auto* a = GameObject::Create(world, "A");
    a->transform().set_position({1, 1, 0});
    // By default the local position is recomputed to hold the object still: (1, 1, 0) less (5, 5,
    // 0) is (-4, -4, 0).
    a->transform().SetParent(&p->transform());
    EXPECT_EQ(a->transform().position(), Vector3(1, 1, 0));
    EXPECT_EQ(a->transform().localPosition(), Vector3(-4, -4, 0));
    auto* b = GameObject::Create(world, "B");
    b->transform().set_position({1, 1, 0});
    // With false the local (1, 1, 0) is kept instead, so the object jumps to (6, 6, 0) in the
    // world.
    b->transform().SetParent(&p->transform(), false);
    EXPECT_EQ(b->transform().position(), Vector3(6, 6, 0));
    b->transform().SetParent(nullptr);
    EXPECT_EQ(b->transform().position(), Vector3(6, 6, 0));
    // An object that loses its parent joins the scene's roots at the end, after P and A.
    EXPECT_EQ(world.activeScene()->GetRootGameObjects().back(), b);
}

TEST(Transform, ReparentingUnderAnInactiveParentDisablesAndBackEnables) {
    World world;
    enginetest::Journal j;
    auto* hidden = GameObject::Create(world, "Hidden");
    hidden->SetActive(false);
    auto* a = GameObject::Create(world, "A");
    a->AddComponent<enginetest::Probe>(&j);
    // Drops what the probe wrote while being added, so the journal holds just the effects of the
    // two parent changes.
    j.clear();
    // A itself is not switched off. It counts as inactive through its parent, and its components
    // hear OnDisable as if it had been.
    a->transform().SetParent(&hidden->transform());
    EXPECT_FALSE(a->activeInHierarchy());
    a->transform().SetParent(nullptr);
    EXPECT_EQ(j, (enginetest::Journal{"A.OnDisable", "A.OnEnable"}));
}

TEST(Transform, CyclesAreRefused) {
    World world;
    LogCapture log;
    auto* p = GameObject::Create(world, "P");
    auto* c = GameObject::Create(world, "C", &p->transform());
    // C is already a child of P, so this would close a loop. The call logs one error and leaves P
    // a root.
    p->transform().SetParent(&c->transform());
    EXPECT_EQ(p->transform().parent(), nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(Transform, ChildrenOrderFindAndSiblingIndex) {
    World world;
    auto* p = GameObject::Create(world, "P");
    auto* a = GameObject::Create(world, "A", &p->transform());
    auto* b = GameObject::Create(world, "B", &p->transform());
    auto* deep = GameObject::Create(world, "Deep", &b->transform());
    // Switched off to show which lookups pass over inactive objects: Find and IsChildOf still
    // reach it, while GetComponentsInChildren leaves it out unless told otherwise.
    deep->SetActive(false);
    EXPECT_EQ(p->transform().Find("B/Deep"), &deep->transform());  // inactive children are found
    EXPECT_EQ(p->transform().Find("Nope"), nullptr);
    // B moves from index 1 to 0, which pushes A from 0 to 1.
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(p->transform().GetChild(0), &b->transform());
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
    EXPECT_TRUE(deep->transform().IsChildOf(p->transform()));
    EXPECT_EQ(deep->transform().root(), &p->transform());
    // The search includes the object it starts from: P, A and B make 3, and Deep is the fourth
    // when inactive objects are asked for.
    EXPECT_EQ(p->GetComponentsInChildren<Transform>().size(), 3u);
    EXPECT_EQ(p->GetComponentsInChildren<Transform>(true).size(), 4u);
}

TEST(Transform, EulerAnglesRoundTripInDegrees) {
    Quaternion q = Quaternion::Euler(0, 0, 270);
    // The angle comes back as 270, not as the equal turn of -90.
    EXPECT_NEAR(q.eulerAngles().z, 270.0f, 1e-3f);
    EXPECT_EQ(q * Vector3(1, 0, 0), Vector3(0, -1, 0));
}

// The extra field exists only in the subclass, so a clone that copied just the Transform part
// would lose its value.
struct FancyTransform : Transform {
    int extra = 3;
};

TEST(Transform, AddingATransformSubclassReplacesTheTransformInPlace) {
    World world;
    auto* p = GameObject::Create(world, "P");
    auto* g = GameObject::Create(world, "G", &p->transform());
    auto* c = GameObject::Create(world, "C", &g->transform());
    g->transform().set_localPosition({1, 2, 3});
    // The old transform gives way to a new object, so every link to it has to be moved over: the
    // parent's child list, the child's parent pointer and the object's own transform. The local
    // placement is carried across as well.
    auto* f = g->AddComponent<FancyTransform>();
    EXPECT_EQ(&g->transform(), f);
    // Still one component, because the subclass takes the place of the plain transform and is not
    // added beside it.
    EXPECT_EQ(g->components().size(), 1u);
    EXPECT_EQ(f->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(f->parent(), &p->transform());
    EXPECT_EQ(p->transform().GetChild(0), f);
    EXPECT_EQ(c->transform().parent(), f);
    // And it survives cloning as the subclass.
    f->extra = 9;
    GameObject* copy = Instantiate(*p);
    // The clone is of P, so G's copy is its first child. The cast gives null if the copy was made
    // as a plain Transform.
    auto* cf = dynamic_cast<FancyTransform*>(&copy->transform().GetChild(0)->gameObject().transform());
    ASSERT_NE(cf, nullptr);
    EXPECT_EQ(cf->extra, 9);
    EXPECT_EQ(cf->childCount(), 1);
}

TEST(Layers, BuiltInNamesCustomNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    LayerMask::SetLayerName(8, "Monster");
    EXPECT_EQ(LayerMask::NameToLayer("Monster"), 8);
    EXPECT_EQ(LayerMask::LayerToName(8), "Monster");
    // An unknown name adds no bit: layers 0 and 8 give 1 | 256 = 257, and the -1 that "Nope" looks
    // up to must not be used as a shift.
    EXPECT_EQ(LayerMask::GetMask("Default", "Monster", "Nope"), (1 << 0) | (1 << 8));
    EXPECT_EQ(LayerMask::GetMask(std::vector<std::string>{"UI"}), 1 << 5);
    EXPECT_TRUE(LayerMask(LayerMask::GetMask("UI")).Contains(5));
    // Layer names are set through static calls and not through a world, so what is done to layer 8
    // here can be seen by later tests in the same process.
    LayerMask::SetLayerName(8, "");
}

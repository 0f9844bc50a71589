// Templates, instantiation (reference remapping) and instantiation by asset reference.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/log.h"
#include "platform/engine/task.h"
#include "platform/engine/world.h"
#include "tests/platform/engine/journal.h"

using namespace engine;
using enginetest::Journal;
using enginetest::Only;
using enginetest::Probe;

namespace Pelmora {
// Covers the places a reference can sit: into the copied tree, out of it, and inside a vector,
// whose elements must be remapped as well.
struct Linker : Component {
    Ref<Probe> childProbe;        // points into the same tree
    Ref<GameObject> outside;      // points elsewhere
    std::vector<Ref<Transform>> list;
    int value = 0;
};
// The deleted copy constructor means that Instantiate has no way to duplicate this component.
struct NoCopy : Component {
    NoCopy() = default;
    NoCopy(const NoCopy&) = delete;
    std::unique_ptr<int> owned;
};
}  // namespace Pelmora

using Pelmora::Linker;

namespace {
// Builds the template that most tests copy: a root "Level" with a Linker, and a child whose Probe
// writes its lifecycle calls to the journal.
struct Fixture {
    World world;
    Journal j;
    GameObject* tmpl = nullptr;
    GameObject* outside = nullptr;
    Fixture() {
        // Created in the world rather than under the template, so references to it count as
        // external when the tree is copied.
        outside = GameObject::Create(world, "Outside");
        tmpl = world.CreateTemplate("Level");
        auto* child = GameObject::Create(world, "Child", &tmpl->transform());
        child->transform().set_localPosition({1, 2, 0});
        auto* probe = child->AddComponent<Probe>(&j);
        auto* link = tmpl->AddComponent<Linker>();
        link->childProbe = probe;
        link->outside = outside;
        link->list = {Ref<Transform>(&child->transform()), Ref<Transform>(&outside->transform())};
        link->value = 7;
    }
};
}  // namespace

TEST(Instantiate, TemplatesNeverRun) {
    Fixture f;
    f.world.StepFrames(3);
    EXPECT_TRUE(f.j.empty());
    // Being a template makes the tree inactive in the hierarchy without clearing the root's own
    // active flag, which is why a copy comes out active.
    EXPECT_FALSE(f.tmpl->activeInHierarchy());
    EXPECT_EQ(f.world.FindTemplate("Level"), f.tmpl);
    // A template's objects are hidden from the name search and can be reached only through
    // FindTemplate or a pointer.
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
}

TEST(Instantiate, RefsIntoTheTreeAreRemappedAndOutsideOnesKept) {
    Fixture f;
    GameObject* copy = Instantiate(*f.tmpl);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Level(Clone)");
    auto* link = copy->GetComponent<Linker>();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->value, 7);
    Probe* copiedProbe = copy->transform().Find("Child")->gameObject().GetComponent<Probe>();
    EXPECT_EQ(link->childProbe.get(), copiedProbe);
    // The argument true includes inactive objects. It is needed because nothing inside a template
    // is active in the hierarchy.
    EXPECT_NE(link->childProbe.get(), f.tmpl->GetComponentInChildren<Probe>(true));
    EXPECT_EQ(link->outside.get(), f.outside);
    ASSERT_EQ(link->list.size(), 2u);
    EXPECT_EQ(link->list[0].get(), &copiedProbe->transform());
    EXPECT_EQ(link->list[1].get(), &f.outside->transform());
    // The template itself is untouched.
    EXPECT_EQ(f.tmpl->GetComponent<Linker>()->childProbe.get(), f.tmpl->GetComponentInChildren<Probe>(true));
    EXPECT_EQ(copy->transform().Find("Child")->localPosition(), Vector3(1, 2, 0));
}

TEST(Instantiate, CreationHandlersRunAfterTheWholeTreeIsBuilt) {
    Fixture f;
    bool sawLinkedCopy = false;
    // The hook is set on the template's probe and is copied along with it, so it later runs with
    // the clone as self. Awake on the template does not run.
    f.tmpl->GetComponentInChildren<Probe>(true)->onAwake = [&](Probe& self) {
        // The root's Linker already exists and already points at this copy.
        auto* link = self.transform().parent()->gameObject().GetComponent<Linker>();
        sawLinkedCopy = link && link->childProbe.get() == &self;
    };
    Instantiate(*f.tmpl);
    EXPECT_TRUE(sawLinkedCopy);
    // Awake and OnEnable have run by the time Instantiate returns, while Start waits for the next
    // Step.
    EXPECT_EQ(f.j, (Journal{"Child.Awake", "Child.OnEnable"}));
    f.world.Step();
    EXPECT_EQ(Only(f.j, {"Start"}), (Journal{"Child.Start"}));
}

TEST(Instantiate, UnderAParentWithLocalOrWorldPlacement) {
    Fixture f;
    auto* parent = GameObject::Create(f.world, "Parent");
    parent->transform().set_position({10, 0, 0});
    f.tmpl->transform().set_localPosition({1, 0, 0});
    // Without the flag the template's position is taken as local to the parent: 10 + 1 = 11.
    GameObject* local = Instantiate(*f.tmpl, &parent->transform());
    EXPECT_EQ(local->transform().parent(), &parent->transform());
    EXPECT_EQ(local->transform().position(), Vector3(11, 0, 0));
    // With true the template's position is kept as a world position, so the copy stays at x = 1
    // although its parent is at 10.
    GameObject* world = Instantiate(*f.tmpl, &parent->transform(), true);
    EXPECT_EQ(world->transform().position(), Vector3(1, 0, 0));
    // The given pose replaces the template's own position of (1, 0, 0). The angle is compared with
    // a tolerance because it is converted to a quaternion and back.
    GameObject* posed = Instantiate(*f.tmpl, Vector3(3, 4, 0), Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(posed->transform().position(), Vector3(3, 4, 0));
    EXPECT_NEAR(posed->transform().eulerAngles().z, 90.0f, 1e-3f);
}

TEST(Instantiate, ComponentOverloadReturnsTheCopysCounterpart) {
    Fixture f;
    auto* src = f.tmpl->GetComponent<Linker>();
    // Passing a component copies its whole object and returns the matching component of the copy,
    // which saves the caller a lookup.
    Linker* copy = Instantiate(*src);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, src);
    EXPECT_EQ(copy->value, 7);
    EXPECT_TRUE(copy->gameObject().activeInHierarchy());
}

TEST(Instantiate, NonCopyableComponentIsSkippedWithAnError) {
    World world;
    LogCapture log;
    auto* t = world.CreateTemplate("T");
    // Added before the Linker on purpose: the copy lacks this component, so positions in the two
    // component lists no longer match.
    t->AddComponent<Pelmora::NoCopy>();
    auto* link = t->AddComponent<Linker>();
    Linker* copy = Instantiate(*link);
    ASSERT_NE(copy, nullptr);  // the counterpart is found despite the skipped component before it
    EXPECT_EQ(copy->gameObject().GetComponent<Pelmora::NoCopy>(), nullptr);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "Instantiate: the component Pelmora.NoCopy on 'T' cannot be copied (its type is "
                                "not copy-constructible); it is skipped."}));
}

TEST(Instantiate, InactiveTemplateRootGivesInactiveCopyWithoutAwake) {
    Fixture f;
    // Clears the root's own flag, and this is copied. The clone therefore starts inactive, and its
    // Awake is held back until SetActive(true), which runs it without a Step.
    f.tmpl->SetActive(false);
    GameObject* copy = Instantiate(*f.tmpl);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(f.j.empty());
    copy->SetActive(true);
    EXPECT_EQ(f.j, (Journal{"Child.Awake", "Child.OnEnable"}));
}

// ---- by asset reference ----

TEST(InstantiateAsync, CompletesAtTheNextTaskPassWithHandlersRunFirst) {
    Fixture f;
    f.world.RegisterAsset("level_1", f.tmpl);
    auto* parent = GameObject::Create(f.world, "Loader");
    GameObject* got = nullptr;
    bool awakeBeforeCallback = false;
    // The callback does not run inside this call, hence the null check that follows. It compares
    // the journal at the moment it is called, to prove that Awake and OnEnable came first.
    f.world.InstantiateAsync(AssetReference{"level_1"}, &parent->transform(), [&](GameObject* g) {
        got = g;
        awakeBeforeCallback = f.j == Journal{"Child.Awake", "Child.OnEnable"};
    });
    EXPECT_EQ(got, nullptr);
    f.world.Step();
    ASSERT_NE(got, nullptr);
    EXPECT_TRUE(awakeBeforeCallback);
    EXPECT_EQ(got->transform().parent(), &parent->transform());
    // Taken before the release because the raw pointer must not be used once the object is
    // destroyed; the Ref then reads as empty.
    Ref<GameObject> ref(got);
    EXPECT_TRUE(f.world.ReleaseInstance(got));
    f.world.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(f.world.ReleaseInstance(parent));  // not an instance of an asset
}

TEST(InstantiateAsync, MissingKeyOrScriptedFailureLogsAndGivesNull) {
    Fixture f;
    LogCapture log;
    f.world.RegisterAsset("level_1", f.tmpl);
    // The asset is registered but told to fail, which separates a failed load from an unknown key.
    // Each has its own message.
    f.world.SetAssetFailure("level_1", true);
    int calls = 0;
    // Both pointers start out non-null, so finding null later proves that the callbacks passed it.
    GameObject* a = f.tmpl;
    GameObject* b = f.tmpl;
    f.world.InstantiateAsync(AssetReference{"nope"}, nullptr, [&](GameObject* g) { a = g; ++calls; });
    f.world.InstantiateAsync(AssetReference{"level_1"}, nullptr, [&](GameObject* g) { b = g; ++calls; });
    f.world.Step();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"InstantiateAsync: no asset with key 'nope'",
                                                      "InstantiateAsync: loading asset 'level_1' failed"}));
}

namespace {
// Writes its results through pointers, so the variables behind them must outlive the task. The
// frame number is taken after the await and shows in which frame the coroutine resumed.
Task<> LoadLevel(World& world, Transform* parent, GameObject** out, int* frameSeen) {
    *out = co_await Tasks::InstantiateAsync(AssetReference{"level_1"}, parent);
    *frameSeen = static_cast<int>(world.frameCount());
}
}  // namespace

TEST(InstantiateAsync, TaskFormResumesInTheSameTaskPass) {
    Fixture f;
    f.world.RegisterAsset("level_1", f.tmpl);
    auto* parent = GameObject::Create(f.world, "Loader");
    GameObject* got = nullptr;
    int frame = -1;
    // The coroutine runs up to its co_await during this call and is then suspended, so the task is
    // not yet complete.
    Task<> t = LoadLevel(f.world, &parent->transform(), &got, &frame);
    EXPECT_FALSE(t.IsCompleted());
    f.world.Step();
    EXPECT_TRUE(t.IsCompleted());
    ASSERT_NE(got, nullptr);
    // The first Step is frame 1, so the coroutine resumed in the step that made the instance and
    // not one later.
    EXPECT_EQ(frame, 1);
    EXPECT_EQ(got->transform().parent(), &parent->transform());
}

TEST(InstantiateAsync, TaskFormGivesNullOnFailure) {
    Fixture f;
    LogCapture log;
    // Starts as a valid pointer, so the null below must come from the await. No asset is
    // registered in this test, and the coroutine still runs to its end instead of failing.
    GameObject* got = f.tmpl;
    int frame = -1;
    Task<> t = LoadLevel(f.world, nullptr, &got, &frame);
    f.world.Step();
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);
}

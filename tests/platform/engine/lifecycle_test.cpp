// The lifecycle a player's game relies on: creation, activation, start, per-frame passes,
// destruction, and the report of a throwing handler.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/event.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "tests/platform/engine/journal.h"

using namespace engine;
using enginetest::Journal;
using enginetest::Only;
using enginetest::Probe;

namespace Pelmora {
// Update throws on each call, so the log test can predict the whole report. The namespace and
// struct name are part of that expected text, so renaming or moving the struct breaks the test.
struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
};
}  // namespace Pelmora

TEST(Lifecycle, AddToActiveObjectRunsAwakeAndEnableAtOnceStartOnlyInNextStartPass) {
    World world;
    Journal j;
    auto* go = GameObject::Create(world, "A");
    auto* p = go->AddComponent<Probe>(&j);
    // Read before any Step, so both entries can only come from inside AddComponent. The probe has
    // no label, so Note falls back to the object's name, which gives the "A." prefix.
    EXPECT_EQ(j, (Journal{"A.Awake", "A.OnEnable"}));
    EXPECT_FALSE(p->started());
    world.Step();
    // The journal was not cleared, so the exact match also demands that Awake and OnEnable did not
    // run a second time. It leaves no room for a FixedUpdate entry either: a default step is 1/60
    // s, about 16.7 ms, which is less than one fixed step of 20 ms.
    EXPECT_EQ(j, (Journal{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST(Lifecycle, FirstActivationRunsAwakeThenStartIsNeverInsideTheActivation) {
    World world;
    Journal j;
    auto* go = GameObject::Create(world, "A");
    go->SetActive(false);
    go->AddComponent<Probe>(&j);
    world.Step();
    // The object was already inactive when the probe was added, so a whole frame leaves no trace.
    // Awake itself waits for the first activation, not just OnEnable and Start.
    EXPECT_TRUE(j.empty());
    go->SetActive(true);
    EXPECT_EQ(j, (Journal{"A.Awake", "A.OnEnable"}));
    world.Step();
    EXPECT_EQ(Only(j, {"Start", "Update"}), (Journal{"A.Start", "A.Update"}));
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsInTheNextFrame) {
    World world;
    Journal j;
    auto* go = GameObject::Create(world, "A");
    auto* p = go->AddComponent<Probe>(&j);
    Probe* added = nullptr;
    p->onUpdate = [&](Probe& self) {
        // The check on added keeps this to a single B. Without it, each Update of A would add
        // another probe and the second frame's list would grow.
        if (!added) added = self.gameObject().AddComponent<Probe>(&j, "B");
    };
    world.Step();
    // Note writes the entry before it calls the hook, so A.Update precedes B.Awake. B wakes inside
    // the running Update pass but gets neither Start nor Update in that frame.
    EXPECT_EQ(Only(j, {"Awake", "Start", "Update"}), (Journal{"A.Awake", "A.Start", "A.Update", "B.Awake"}));
    j.clear();
    world.Step();
    // B.Start comes before A.Update although A is the earlier component, because the start pass
    // for the frame is finished before the update pass begins.
    EXPECT_EQ(Only(j, {"Start", "Update"}), (Journal{"B.Start", "A.Update", "B.Update"}));
}

TEST(Lifecycle, PassesGoInHierarchyOrderParentsFirstThenComponentOrder) {
    World world;
    Journal j;
    auto* root1 = GameObject::Create(world, "R1");
    auto* root2 = GameObject::Create(world, "R2");
    auto* child = GameObject::Create(world, "C", &root1->transform());
    // Probes are added in the order R2, C, R1, the reverse of what the pass should follow, so a
    // pass that went by the order of adding would fail here.
    root2->AddComponent<Probe>(&j);
    child->AddComponent<Probe>(&j);
    root1->AddComponent<Probe>(&j, "R1a");
    root1->AddComponent<Probe>(&j, "R1b");
    j.clear();
    world.Step();
    // The walk is depth first: both components of R1 in the order they were added, then its child
    // C, and only then the next root R2, although R2 was created before C.
    EXPECT_EQ(Only(j, {"Update"}), (Journal{"R1a.Update", "R1b.Update", "C.Update", "R2.Update"}));
}

TEST(Lifecycle, DisablingAComponentStopsItsUpdateAndCallsOnDisable) {
    World world;
    Journal j;
    auto* p = GameObject::Create(world, "A")->AddComponent<Probe>(&j);
    world.Step();
    j.clear();
    p->set_enabled(false);
    // This frame must add nothing to the journal. The exact list below would otherwise show an
    // Update or LateUpdate between the two entries.
    world.Step();
    p->set_enabled(true);
    EXPECT_EQ(j, (Journal{"A.OnDisable", "A.OnEnable"}));
}

TEST(Lifecycle, DeactivatingAParentDisablesTheSubtreeAndReactivationEnablesIt) {
    World world;
    Journal j;
    auto* parent = GameObject::Create(world, "P");
    auto* child = GameObject::Create(world, "C", &parent->transform());
    parent->AddComponent<Probe>(&j);
    child->AddComponent<Probe>(&j);
    j.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag stays on while its state in the hierarchy is off. That is why switching
    // the parent back on is enough to enable the child again.
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    // The parent comes before the child in both directions; disabling does not run in reverse
    // order.
    EXPECT_EQ(j, (Journal{"P.OnDisable", "C.OnDisable", "P.OnEnable", "C.OnEnable"}));
}

TEST(Lifecycle, ThrowingUpdateLogsOneExactLineAndTheFrameGoesOn) {
    World world;
    LogCapture log;
    Journal j;
    auto* go = GameObject::Create(world, "Bar");
    go->AddComponent<Pelmora::Thrower>();
    go->AddComponent<Probe>(&j, "after");
    world.Step();
    // The line is built from the type name with dots for "::", the handler, the object's name and
    // the exception's what() text. Exactly one entry is allowed, so the error must not be reported
    // twice.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Exception in Pelmora.Thrower.Update on 'Bar': boom"}));
    // The second probe sits behind the thrower on the same object, so its entries show that a
    // throw ends only that one handler call, not the object's turn or the pass. Only() wants a dot
    // right before the handler name, so "Update" does not also match "LateUpdate".
    EXPECT_EQ(Only(j, {"Update", "LateUpdate"}), (Journal{"after.Update", "after.LateUpdate"}));
}

TEST(Lifecycle, FixedUpdateFollowsGameTimeInStepsOfTwentyMilliseconds) {
    World world;
    Journal j;
    GameObject::Create(world, "A")->AddComponent<Probe>(&j);
    for (int i = 0; i < 60; ++i) world.Step(1.0f / 60.0f);
    // Sixty steps of 1/60 s make one second, and 1 s / 0.02 s = 50 fixed steps. Rounding in the
    // accumulated time must not lose or add one.
    EXPECT_EQ(Only(j, {"FixedUpdate"}).size(), 50u);
    j.clear();
    world.set_timeScale(0);
    world.StepFrames(30);
    // At time scale 0 no game time passes, so no fixed step falls due, while Update still runs
    // once in each of the 30 frames.
    EXPECT_TRUE(Only(j, {"FixedUpdate"}).empty());
    EXPECT_EQ(Only(j, {"Update"}).size(), 30u);
}

// Per-frame passes visit the components whose type overrides the handler, wherever in its bases
// the override is; the others still start. Copies made by instantiation keep what they take part in.
namespace passes {
// The handlers use out without a null check, so a test has to assign it before the first Step.
struct Ticking : Component {
    std::vector<std::string>* out = nullptr;
    void Update() override { out->push_back(gameObject().name() + ".Update"); }
    void FixedUpdate() override { out->push_back(gameObject().name() + ".FixedUpdate"); }
};
struct Inherits : Ticking {};                         // the override sits in its base
struct Overloads : Component {                        // the name names more than one function
    std::vector<std::string>* out = nullptr;
    void LateUpdate() override { out->push_back(gameObject().name() + ".LateUpdate"); }
    // With this overload, &Overloads::LateUpdate is ambiguous unless a target type is given, so
    // any detection of overrides by member address has to cope with it.
    void LateUpdate(int) {}
};
// It overrides no handler, so no pass has a reason to visit it; started() is the only sign that it
// was reached.
struct Quiet : Component {};
}  // namespace passes

TEST(Lifecycle, PassesReachEveryOverrideOfTheirHandlerAndEveryComponentStillStarts) {
    World world;
    std::vector<std::string> out;
    auto* a = GameObject::Create(world, "A");
    a->AddComponent<passes::Inherits>()->out = &out;
    auto* b = GameObject::Create(world, "B");
    b->AddComponent<passes::Overloads>()->out = &out;
    auto* quiet = b->AddComponent<passes::Quiet>();
    // The copy is made after out was set and is expected to write to the same vector, so
    // instantiation has to carry the pointer over.
    GameObject* copy = Instantiate(*a);
    copy->set_name("Copy");
    // A step of 0.02 s is just one fixed step, so each FixedUpdate appears once, ahead of the
    // Update entries.
    world.Step(0.02f);
    EXPECT_EQ(out, (std::vector<std::string>{"A.FixedUpdate", "Copy.FixedUpdate", "A.Update", "Copy.Update",
                                             "B.LateUpdate"}));
    EXPECT_TRUE(quiet->started());
}

// The activity an object keeps follows every change of its own flag and of its place in the tree.
TEST(Lifecycle, ActivityInTheHierarchyFollowsFlagsParentsAndCopies) {
    World world;
    auto* top = GameObject::Create(world, "Top");
    auto* mid = GameObject::Create(world, "Mid", &top->transform());
    auto* leaf = GameObject::Create(world, "Leaf", &mid->transform());
    auto* other = GameObject::Create(world, "Other");
    // Asks the three objects afresh on each call, in the order top, mid, leaf, so the lists below
    // read from the root downwards.
    auto activity = [&] {
        return std::vector<bool>{top->activeInHierarchy(), mid->activeInHierarchy(), leaf->activeInHierarchy()};
    };
    top->SetActive(false);
    EXPECT_EQ(activity(), (std::vector<bool>{false, false, false}));
    mid->transform().SetParent(&other->transform());  // out from under the inactive top
    EXPECT_EQ(activity(), (std::vector<bool>{false, true, true}));
    other->SetActive(false);
    EXPECT_EQ(activity(), (std::vector<bool>{false, false, false}));
    mid->transform().SetParent(nullptr);
    // As a root, mid has nothing above it that is off. Its own flag and leaf's were never touched,
    // so both are active again.
    EXPECT_EQ(activity(), (std::vector<bool>{false, true, true}));
    mid->SetActive(false);
    leaf->transform().SetParent(&top->transform());
    top->SetActive(true);
    // mid is a root with its own flag off, while leaf now hangs directly under the reactivated
    // top, hence true, false, true.
    EXPECT_EQ(activity(), (std::vector<bool>{true, false, true}));

    // A copy of a tree with an inactive middle: the copy below it is inactive too, until it wakes.
    leaf->transform().SetParent(&mid->transform());
    GameObject* copy = Instantiate(*mid, &top->transform());
    Transform* copiedLeaf = copy->transform().Find("Leaf");
    ASSERT_NE(copiedLeaf, nullptr);
    EXPECT_FALSE(copiedLeaf->gameObject().activeInHierarchy());
    copy->SetActive(true);
    EXPECT_TRUE(copiedLeaf->gameObject().activeInHierarchy());
    world.DontDestroyOnLoad(*other);  // moved to the persistent scene, still switched off
    EXPECT_FALSE(other->activeInHierarchy());
}

// ---- destruction ----

TEST(Destruction, DestroyTakesEffectAtTheEndOfTheFrameAndRefsThenReadEmpty) {
    World world;
    Journal j;
    auto* go = GameObject::Create(world, "A");
    auto* p = go->AddComponent<Probe>(&j);
    Ref<GameObject> ref(go);
    Ref<Probe> pref(p);
    bool aliveInLateUpdate = false;
    // Destroy only schedules here: the object still has to get its LateUpdate in this frame, which
    // the next hook checks through ref.
    p->onUpdate = [&](Probe& self) { Destroy(&self.gameObject()); };
    p->onLateUpdate = [&](Probe&) { aliveInLateUpdate = static_cast<bool>(ref); };
    world.Step();
    EXPECT_TRUE(aliveInLateUpdate);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(pref);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(Only(j, {"LateUpdate", "OnDisable", "OnDestroy"}),
              (Journal{"A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
}

TEST(Destruction, DestroyingAnObjectDestroysItsSubtreeAndNotifiesSystems) {
    struct Watcher : WorldSystem {
        explicit Watcher(World&) {}
        int objects = 0, components = 0;
        void OnObjectDestroyed(Object& o) override {
            // Systems are told when the object already counts as dead but its dynamic type is
            // still intact, so the dynamic_cast below can tell game objects from components.
            EXPECT_FALSE(o.IsAlive());
            if (dynamic_cast<GameObject*>(&o)) ++objects;
            else ++components;
        }
    };
    World world;
    auto& watcher = world.System<Watcher>();
    Journal j;
    auto* parent = GameObject::Create(world, "P");
    auto* child = GameObject::Create(world, "C", &parent->transform());
    child->AddComponent<Probe>(&j);
    Ref<GameObject> childRef(child);
    // No Step follows, so the refs, the counts and the handler entries must all be settled when
    // this call returns.
    DestroyImmediate(parent);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(watcher.objects, 2);
    EXPECT_EQ(watcher.components, 3);  // two transforms and the probe
    EXPECT_EQ(Only(j, {"OnDisable", "OnDestroy"}), (Journal{"C.OnDisable", "C.OnDestroy"}));
}

TEST(Destruction, OnDestroyOnlyWhenAwakeRan) {
    World world;
    Journal j;
    auto* go = GameObject::Create(world, "A");
    go->SetActive(false);
    go->AddComponent<Probe>(&j);
    Destroy(go);
    world.Step();
    EXPECT_TRUE(j.empty());
    // The empty root list proves that the object really went away, so the empty journal means
    // OnDestroy was left out and not merely late.
    EXPECT_TRUE(world.activeScene()->GetRootGameObjects().empty());
}

TEST(Destruction, DestroyingOthersDuringAPassIsSafe) {
    World world;
    Journal j;
    std::vector<Probe*> probes;
    for (int i = 0; i < 5; ++i)
        probes.push_back(GameObject::Create(world, "O" + std::to_string(i))->AddComponent<Probe>(&j));
    // This frame gets the starts out of the way; the hook is set only afterwards, so the
    // destruction happens in the second frame.
    world.Step();
    j.clear();
    // O0 destroys O3 at once and O4 at the end of the frame; O3 must not run, O4 still runs.
    probes[0]->onUpdate = [&](Probe&) {
        DestroyImmediate(&probes[3]->gameObject());
        Destroy(&probes[4]->gameObject());
        // O1 is the very next one in the pass. Removing it must not make the pass skip O2 or touch
        // the destroyed probe.
        DestroyImmediate(&probes[1]->gameObject());
    };
    world.Step();
    EXPECT_EQ(Only(j, {"Update"}), (Journal{"O0.Update", "O2.Update", "O4.Update"}));
    // O0 and O2 remain: O1 and O3 went at once, O4 at the end of the frame.
    EXPECT_EQ(world.activeScene()->GetRootGameObjects().size(), 2u);
}

TEST(Destruction, DelayedDestroyWaitsGameTime) {
    World world;
    Ref<GameObject> ref(GameObject::Create(world, "A"));
    Destroy(ref.get(), 0.5f);
    // Half a second at 1/60 s per frame is 30 frames, so the object is still there after 29 and
    // gone after the next one.
    world.StepFrames(29);
    EXPECT_TRUE(ref);
    world.Step();
    EXPECT_FALSE(ref);
}

TEST(Destruction, ComponentDestroyRemovesOnlyTheComponent) {
    World world;
    Journal j;
    auto* go = GameObject::Create(world, "A");
    auto* p = go->AddComponent<Probe>(&j);
    Destroy(p);
    world.Step();
    EXPECT_TRUE(go->IsAlive());
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    // The component left over is the transform, which every game object has.
    EXPECT_EQ(go->components().size(), 1u);
}

TEST(Destruction, TransformCannotBeDestroyed) {
    World world;
    LogCapture log;
    auto* go = GameObject::Create(world, "A");
    Destroy(&go->transform());
    world.Step();
    EXPECT_TRUE(go->IsAlive());
    // The request is refused with one logged error and the object lives on; the wording of the
    // error is left open.
    ASSERT_EQ(log.Errors().size(), 1u);
}

TEST(Destruction, WorldTeardownRunsNoHandlersAndEmptiesEveryRef) {
    Journal j;
    // Declared outside the block so that the refs outlive the world and can be read after its
    // teardown.
    Ref<Probe> live, templ;
    {
        World world;
        live = GameObject::Create(world, "A")->AddComponent<Probe>(&j);
        templ = world.CreateTemplate("T")->AddComponent<Probe>(&j);
        // Drops what was written while the objects were made, so anything found later must come
        // from the teardown.
        j.clear();
    }
    EXPECT_TRUE(j.empty());
    EXPECT_FALSE(live);
    EXPECT_FALSE(templ);
}

TEST(Destruction, ReferencesStayEmptyWhenNewObjectsTakeTheFreedPlaces) {
    struct Counter : Component {
        int hits = 0;
        void Hit(int) { ++hits; }
    };
    World world;
    auto* old = GameObject::Create(world, "Old")->AddComponent<Counter>();
    Ref<GameObject> oldObject(&old->gameObject());
    Ref<Counter> oldCounter(old);
    Action<int> oldHandler = Action<int>::Bind(old, &Counter::Hit);
    DestroyImmediate(&old->gameObject());
    // Objects made after a destruction reuse what it freed; none of them may answer for the old one.
    std::vector<Counter*> fresh;
    for (int i = 0; i < 8; ++i) fresh.push_back(GameObject::Create(world, "New")->AddComponent<Counter>());
    world.Step();
    EXPECT_FALSE(oldObject);
    EXPECT_EQ(oldCounter.get(), nullptr);
    EXPECT_EQ(oldCounter.object(), nullptr);
    EXPECT_FALSE(oldHandler.IsAlive());
    // Calling a handler whose target is gone must do nothing: no crash, and no hit on a new
    // Counter that may sit in the same place.
    oldHandler(1);
    for (Counter* c : fresh) EXPECT_EQ(c->hits, 0);
    Ref<Counter> now(fresh.front());
    EXPECT_TRUE(now);
    EXPECT_FALSE(now == oldCounter);
}

TEST(Application, PauseFocusQuitReachEveryComponent) {
    struct Listener : Component {
        std::vector<std::string>* out;
        explicit Listener(std::vector<std::string>* o) : out(o) {}
        void OnApplicationPause(bool p) override { out->push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { out->push_back(f ? "focus" : "blur"); }
        void OnApplicationQuit() override { out->push_back("quit"); }
    };
    World world;
    std::vector<std::string> out;
    GameObject::Create(world, "A")->AddComponent<Listener>(&out);
    auto* inactive = GameObject::Create(world, "B");
    inactive->SetActive(false);
    // Added while the object is off, so this listener has not woken. It is still expected to get
    // each message, which is why each word appears twice below.
    inactive->AddComponent<Listener>(&out);
    world.SendApplicationPause(true);
    world.SendApplicationFocus(false);
    world.SendApplicationQuit();
    EXPECT_EQ(out, (std::vector<std::string>{"pause", "pause", "blur", "blur", "quit", "quit"}));
    EXPECT_TRUE(world.isQuitting());
}

TEST(Pointer, PressAndReleaseReachEveryStartedEnabledComponentOfTheObject) {
    World world;
    Journal j;
    auto* go = GameObject::Create(world, "A");
    go->AddComponent<Probe>(&j, "p1");
    auto* off = go->AddComponent<Probe>(&j, "p2");
    world.Step();
    off->set_enabled(false);
    j.clear();
    go->SendPointerDown();
    go->SendPointerUp();
    // Both probes were started by the Step above, so p2 is missing only because it is disabled.
    EXPECT_EQ(j, (Journal{"p1.OnPointerDown", "p1.OnPointerUp"}));
    go->AddComponent<Probe>(&j, "fresh");  // not started yet: no pointer call before Start
    j.clear();
    go->SendPointerDown();
    EXPECT_EQ(j, (Journal{"p1.OnPointerDown"}));
}

// Scenes: building, async loading with held activation, single and additive loads, surviving objects.
#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "tests/platform/engine/journal.h"

using namespace engine;
using enginetest::Journal;
using enginetest::Only;
using enginetest::Probe;

namespace {
// The builder keeps a reference to j, so the journal must outlive any load of the scene. Create is
// called without a world here; the objects are expected to land in the scene being built.
void RegisterGame(World& world, Journal& j) {
    world.RegisterScene("Game", [&j](World&, Scene&) {
        auto* a = GameObject::Create("A");
        a->AddComponent<Probe>(&j);
        auto* b = GameObject::Create("B", &a->transform());
        b->AddComponent<Probe>(&j);
        GameObject::Create("C")->AddComponent<Probe>(&j);
    });
}
}  // namespace

TEST(Scenes, TheWorldStartsWithAnEmptyActiveUntitledScene) {
    World world;
    ASSERT_NE(world.activeScene(), nullptr);
    EXPECT_EQ(world.activeScene()->name(), "Untitled");
    auto* g = GameObject::Create(world, "X");
    EXPECT_EQ(g->scene(), world.activeScene());
}

TEST(Scenes, LoadingRunsEveryAwakeAndEnableOfTheSceneBeforeAnyStart) {
    World world;
    Journal j;
    RegisterGame(world, j);
    Scene* s = world.LoadScene("Game");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(world.activeScene(), s);
    // Loading differs from adding to an active object: the whole scene wakes first, in hierarchy
    // order, and only then is each component enabled. An OnEnable can therefore rely on the Awake
    // of any other object in the scene.
    EXPECT_EQ(j, (Journal{"A.Awake", "B.Awake", "C.Awake", "A.OnEnable", "B.OnEnable", "C.OnEnable"}));
    world.Step();
    EXPECT_EQ(Only(j, {"Start"}), (Journal{"A.Start", "B.Start", "C.Start"}));
    EXPECT_EQ(GameObject::Find("B")->scene(), s);
}

TEST(Scenes, AsyncLoadWithHeldActivationParksAtNinetyPercent) {
    World world;
    Journal j;
    RegisterGame(world, j);
    AsyncOperation* op = world.LoadSceneAsync("Game", LoadSceneMode::Additive);
    ASSERT_NE(op, nullptr);
    // Set before the first Step, so the operation finds activation held from the start.
    op->allowSceneActivation = false;
    bool completed = false;
    op->OnCompleted([&] { completed = true; });
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);
    world.Step();
    // The first frame brings half of the 0.9 at which a held load stops.
    EXPECT_FLOAT_EQ(op->progress(), 0.45f);
    for (int i = 0; i < 10; ++i) world.Step();
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    // While parked, no Awake has run and the scene cannot be found by name, so the load shows no
    // effect on the world yet.
    EXPECT_TRUE(j.empty());
    EXPECT_EQ(world.GetSceneByName("Game"), nullptr);
    op->allowSceneActivation = true;
    world.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_NE(world.GetSceneByName("Game"), nullptr);
    EXPECT_EQ(world.activeScene()->name(), "Untitled");  // additive keeps the active scene
    EXPECT_EQ(Only(j, {"Awake"}).size(), 3u);
}

TEST(Scenes, SingleLoadDestroysOtherScenesButKeepsDontDestroyOnLoad) {
    World world;
    Journal j;
    RegisterGame(world, j);
    world.RegisterScene("Boot", [&j](World& w, Scene&) {
        auto* keep = GameObject::Create("Keeper");
        keep->AddComponent<Probe>(&j);
        // Moves Keeper out of Boot while Boot is still being built, before its Awake has run.
        w.DontDestroyOnLoad(*keep);
        GameObject::Create("Loose")->AddComponent<Probe>(&j);
    });
    world.LoadScene("Boot");
    Ref<GameObject> keeper(GameObject::Find("Keeper"));
    Ref<GameObject> loose(GameObject::Find("Loose"));
    EXPECT_EQ(keeper->scene()->name(), "DontDestroyOnLoad");
    // Keeper was created first but wakes after Loose, because it no longer belongs to the scene
    // being loaded.
    EXPECT_EQ(Only(j, {"Awake"}), (Journal{"Loose.Awake", "Keeper.Awake"}));
    j.clear();
    world.LoadScene("Game");
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(loose);
    EXPECT_EQ(Only(j, {"OnDestroy"}), (Journal{"Loose.OnDestroy"}));
    std::vector<std::string> names;
    for (Scene* s : world.loadedScenes()) names.push_back(s->name());
    // Untitled and Boot are both gone after the single loads, and the persistent scene is listed
    // after the loaded one.
    EXPECT_EQ(names, (std::vector<std::string>{"Game", "DontDestroyOnLoad"}));
}

TEST(Scenes, DontDestroyOnLoadOfAChildOnlyWarns) {
    World world;
    LogCapture log;
    auto* p = GameObject::Create(world, "P");
    auto* c = GameObject::Create(world, "C", &p->transform());
    world.DontDestroyOnLoad(*c);
    // The call changes nothing: the child stays in its parent's scene, and one warning is logged.
    EXPECT_EQ(c->scene(), p->scene());
    EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST(Scenes, UnknownSceneLogsAndGivesNull) {
    World world;
    LogCapture log;
    EXPECT_EQ(world.LoadSceneAsync("Nope"), nullptr);
    EXPECT_EQ(world.UnloadSceneAsync("Nope"), nullptr);
    // Both requests give null and one error each, with different wording for a scene that was
    // never registered and one that is not loaded.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "Scene 'Nope' couldn't be loaded because it has not been registered.",
                                "Scene 'Nope' is not loaded and cannot be unloaded."}));
}

TEST(Scenes, UnloadDestroysTheScenesObjects) {
    World world;
    Journal j;
    RegisterGame(world, j);
    world.LoadScene("Game", LoadSceneMode::Additive);
    Ref<GameObject> a(GameObject::Find("A"));
    AsyncOperation* op = world.UnloadSceneAsync("Game");
    ASSERT_NE(op, nullptr);
    // The unload is carried out by the frame, so the operation is done and the ref empty only
    // after this Step.
    world.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(a);
    EXPECT_EQ(world.GetSceneByName("Game"), nullptr);
}

TEST(Scenes, FindSkipsInactiveObjectsAndFindObjectOfTypeSkipsDisabledComponents) {
    World world;
    Journal j;
    auto* a = GameObject::Create(world, "A");
    a->set_tag("Player");
    auto* p = a->AddComponent<Probe>(&j);
    EXPECT_EQ(GameObject::FindWithTag("Player"), a);
    EXPECT_EQ(world.FindObjectOfType<Probe>(), p);
    p->set_enabled(false);
    EXPECT_EQ(world.FindObjectOfType<Probe>(), nullptr);
    // Passing true includes the disabled component. The last check uses it again when the object
    // is inactive as well.
    EXPECT_EQ(world.FindObjectOfType<Probe>(true), p);
    a->SetActive(false);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    EXPECT_EQ(world.FindObjectsOfType<Probe>(true).size(), 1u);
}

// Finds are answered from what was found before until the hierarchy changes: every change shows.
TEST(Scenes, FindObjectsOfTypeFollowsTheHierarchyBetweenQuestions) {
    World world;
    // The probes here get no journal; Note tests the pointer, so their handlers write nothing.
    world.RegisterScene("Extra", [](World& w, Scene&) { GameObject::Create(w, "InExtra")->AddComponent<Probe>(); });
    auto* a = GameObject::Create(world, "A");
    auto* first = a->AddComponent<Probe>();
    auto names = [&] {
        std::vector<std::string> out;
        for (Probe* p : world.FindObjectsOfType<Probe>()) out.push_back(p->gameObject().name());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"A"}));
    auto* b = GameObject::Create(world, "B");
    b->AddComponent<Probe>();
    GameObject::Create(world, "C", &a->transform())->AddComponent<Probe>();  // a child comes before B
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "C", "B"}));
    world.LoadScene("Extra", LoadSceneMode::Additive);
    // Objects of an additively loaded scene come after those of the scene that was there before.
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "C", "B", "InExtra"}));
    DestroyImmediate(first);
    b->SetActive(false);
    // Only the component of A was destroyed, so its child C still counts, while B drops out for
    // being inactive.
    EXPECT_EQ(names(), (std::vector<std::string>{"C", "InExtra"}));
    EXPECT_EQ(world.FindObjectOfType<Probe>()->gameObject().name(), "C");
    b->SetActive(true);
    // Reordering siblings creates and destroys nothing, yet it must change the answer: B now comes
    // before A's subtree, so it replaces C as the first find.
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(world.FindObjectOfType<Probe>()->gameObject().name(), "B");
}

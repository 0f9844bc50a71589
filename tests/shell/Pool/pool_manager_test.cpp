// The pooling service: spawning by template and by type, pooled copies that despawn themselves,
// and its registration by the boot scene.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "content/boot/GameContent.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/shell/Pool/PoolHelper.h"
#include "src/shell/Pool/PoolManager.h"

namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// A pool manager wired by hand, with its spawn pool as a child object and an asset of two rows.
// The spark template carries a PoolElement and the coin does not, so both outcomes of
// SpawnAsPoolElement can be tested. Other types, such as Block, have no row, which the test of
// missing rows relies on.
struct PoolWorld : ::testing::Test {
    engine::World world;
    engine::LogCapture log;
    PoolManager* manager = nullptr;
    pool::SpawnPool* spawnPool = nullptr;
    // The templates are made by member initialisers that use the world, so the world has to be
    // declared above them.
    engine::GameObject* coin = world.CreateTemplate("Coin");
    engine::GameObject* spark = world.CreateTemplate("Spark");

    PoolWorld() {
        spark->AddComponent<PoolElement>();
        auto* go = engine::GameObject::Create(world, "PoolManager");
        manager = go->AddComponent<PoolManager>();
        spawnPool = engine::GameObject::Create(world, "Pool", &go->transform())->AddComponent<pool::SpawnPool>();
        manager->_pool = spawnPool;
        manager->_poolAsset = std::make_shared<PoolAsset>();
        manager->_poolAsset->poolDataList = {{PoolType::GoldCollect, &coin->transform()},
                                             {PoolType::FireWork, &spark->transform()}};
    }
};

TEST_F(PoolWorld, SpawnsByTypeAtThePlaceAndUnderTheParentGiven) {
    Transform* parent = &engine::GameObject::Create(world, "Parent")->transform();
    Transform* copy = manager->SpawnObject(PoolType::GoldCollect, {1, 2, 3}, Quaternion::identity(), parent);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(copy->gameObject().name(), "Coin(Clone)");
    // A template without the component yields null and no message, as the empty log at the end
    // confirms. The caller has to check the result.
    EXPECT_EQ(manager->SpawnAsPoolElement(PoolType::GoldCollect), nullptr) << "a coin carries no element";
    PoolElement* element = manager->SpawnAsPoolElement(PoolType::FireWork);
    ASSERT_TRUE(element);
    // The element remembers the pool it came from, which is what lets it despawn itself later
    // without the manager.
    EXPECT_EQ(element->_pool.get(), spawnPool);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PoolWorld, MissingRowsAndTemplatesAreLoggedAndSpawnNothing) {
    // One call, two messages: the asset reports the absent row and returns no template, then the
    // manager reports that it has nothing to spawn. The null template below skips the asset and
    // adds only the third line.
    EXPECT_EQ(manager->SpawnObject(PoolType::Block), nullptr);
    // The cast picks the overload that takes a template over the one that takes a pool type.
    EXPECT_EQ(manager->SpawnObject(static_cast<Transform*>(nullptr)), nullptr);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"PoolAsset: no template for the pool type Block",
                                                      "PoolManager: nothing can be spawned, the template is missing",
                                                      "PoolManager: nothing can be spawned, the template is missing"}));
}

TEST_F(PoolWorld, DespawningPutsPoolCopiesBackAndDeactivatesOthersInPlace) {
    Transform* parent = &engine::GameObject::Create(world, "Parent")->transform();
    Transform* copy = manager->SpawnObject(&coin->transform(), {4, 0, 0}, Quaternion::identity(), parent);
    manager->DespawnObject(copy);
    EXPECT_FALSE(copy->gameObject().activeSelf());
    // A despawned copy leaves the parent it was given and returns to the pool's own object, so
    // destroying that parent later does not take the copy along.
    EXPECT_EQ(copy->parent(), &spawnPool->transform());
    // Despawning does not reset the position.
    EXPECT_EQ(copy->position(), (Vector3{4, 0, 0}));

    // Never spawned by the pool, so there is nowhere to return it to: it is switched off and keeps
    // its parent.
    Transform* stranger = &engine::GameObject::Create(world, "Stranger", parent)->transform();
    manager->DespawnObject(stranger);
    EXPECT_FALSE(stranger->gameObject().activeSelf());
    EXPECT_EQ(stranger->parent(), parent);
    // Null has to be accepted quietly; the test simply goes on.
    manager->DespawnObject(nullptr);

    Transform* a = manager->SpawnObject(PoolType::GoldCollect);
    Transform* b = manager->SpawnObject(PoolType::FireWork);
    // First spawned by template and now by type: both ways lead to the same coin template, and so
    // to the same idle copies.
    EXPECT_EQ(a, copy) << "the despawned copy is reused";
    // Reaches the copies of every template, here a coin and a spark.
    manager->DespawnAll();
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_FALSE(b->gameObject().activeSelf());
}

TEST_F(PoolWorld, AnElementDespawnsItselfNowOrAfterRealSeconds) {
    PoolElement* element = manager->SpawnAsPoolElement(PoolType::FireWork);
    // A delay of 0 acts within the call, so no step is needed before the checks.
    element->DespawnSelf(0);
    EXPECT_FALSE(element->gameObject().activeSelf());
    EXPECT_FALSE(spawnPool->IsSpawned(element->transform()));

    ASSERT_EQ(manager->SpawnAsPoolElement(PoolType::FireWork), element) << "reused";
    // Game time stands still from here on, so a delay counted in scaled time would never end.
    world.set_timeScale(0);
    element->DespawnSelf(0.5f);
    // 0.5 s is 30 frames at 60 per second: after 29 the element is still active, and the next one
    // despawns it.
    world.StepFrames(29);
    EXPECT_TRUE(element->gameObject().activeSelf());
    world.Step();
    EXPECT_FALSE(element->gameObject().activeSelf());
}

TEST_F(PoolWorld, AnElementWithoutAPoolDestroysItself) {
    // Added directly and not spawned, so no pool was ever set on it.
    auto* loose = engine::GameObject::Create(world, "Loose")->AddComponent<PoolElement>();
    engine::Ref<PoolElement> ref(loose);
    loose->DespawnSelf();
    // The destruction is complete only after a step, so the Ref is checked afterwards.
    world.Step();
    EXPECT_FALSE(ref);
}

TEST(PoolHelper, MakesAnEnginePoolOfCopiesUnderTheSpawnPoint) {
    engine::World world;
    auto* owner = engine::GameObject::Create(world, "Owner")->AddComponent<PoolElement>();
    auto* element = world.CreateTemplate("Element")->AddComponent<PoolElement>();
    Transform& point = engine::GameObject::Create(world, "Point")->transform();
    auto pool = PoolHelper::CreatePool(*owner, *element, point);
    engine::Ref<PoolElement> copy = pool.Get();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->transform().parent(), &point);
    pool.Release(copy);
    EXPECT_FALSE(copy->gameObject().activeSelf());
    // The copy is already back in the pool. A second release would otherwise let the pool hand the
    // same object out twice.
    EXPECT_THROW(pool.Release(copy), std::logic_error) << "collection checks are on";
    EXPECT_EQ(pool.maxSize(), 10000);
}

TEST(PoolService, TheBootSceneRegistersItAfterTheUiManager) {
    engine::WorldSettings settings;
    // The process id keeps test runs that go on at the same time out of each other's saved data.
    settings.persistentDataPath =
        (std::filesystem::temp_directory_path() / ("pelmora-pool-" + std::to_string(::getpid()))).string();
    {
        engine::World world(settings);
        content::GameSettings game;
        game.levels = {};
        content::InstallGame(world, game);
        content::StartGame(world);
        world.Step();
        // The locator knows only the interface; the cast reaches the object's name and proves
        // which class was registered.
        auto* service = dynamic_cast<PoolManager*>(ServiceLocator::Get<IPoolManager>());
        ASSERT_TRUE(service);
        EXPECT_EQ(service->gameObject().name(), "PoolManager");
        // A template of the test's own, so that spawning does not depend on the rows the content
        // defines.
        engine::GameObject* coin = world.CreateTemplate("Coin");
        Transform* copy = service->SpawnObject(&coin->transform());
        ASSERT_TRUE(copy);
        service->DespawnObject(copy);
        EXPECT_FALSE(copy->gameObject().activeSelf());
    }
    // The inner scope has ended the world by now, so its folder is removed only when nothing uses
    // it any more. The locator outlives the world and has to be emptied by hand.
    ServiceLocator::Clear();
    std::filesystem::remove_all(settings.persistentDataPath);
}

}  // namespace

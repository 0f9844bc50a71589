// The object-pool package's pool: spawning, reuse, despawning and forgetting destroyed copies.
#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/pool/spawn_pool.h"

using namespace engine;

namespace {

// Exercises a pool that hands out copies of a template, tracks which are in use and keeps
// despawned ones inactive for the next spawn. Each test gets a fresh world, pool and template, and
// follows copies by pointer, so reuse shows up as the same address coming back.
struct SpawnPoolTest : ::testing::Test {
    World world;
    // Members are initialised in declaration order, so the world has to stand above the pool and
    // the template that are created in it.
    pool::SpawnPool* pool = GameObject::Create(world, "Pool")->AddComponent<pool::SpawnPool>();
    GameObject* coin = world.CreateTemplate("Coin");
};

TEST_F(SpawnPoolTest, ADespawnedCopyIsReusedAtItsNewPlace) {
    Transform* first = pool->Spawn(coin->transform(), {1, 2, 0}, Quaternion::identity());
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_EQ(first->parent(), &pool->transform());
    EXPECT_EQ(first->position(), (Vector3{1, 2, 0}));
    EXPECT_TRUE(pool->IsSpawned(*first));

    Transform* other = GameObject::Create(world, "Parent")->GetComponent<Transform>();
    first->SetParent(other);
    EXPECT_TRUE(pool->Despawn(*first));
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(first->parent(), other);  // despawning keeps the parent
    EXPECT_FALSE(pool->IsSpawned(*first));
    // The copy is already back in the pool, so a second despawn is refused.
    EXPECT_FALSE(pool->Despawn(*first));

    Transform* again = pool->Spawn(coin->transform(), {5, 0, 0}, Quaternion::identity());
    // The same object returns, activated, moved and put back under the pool despite its earlier
    // change of parent.
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->gameObject().activeSelf());
    EXPECT_EQ(again->parent(), &pool->transform());
    EXPECT_EQ(again->position(), (Vector3{5, 0, 0}));
}

TEST_F(SpawnPoolTest, DespawnAllKeepsEveryCopyAndForgetsDestroyedOnes) {
    Transform* a = pool->Spawn(coin->transform());
    Transform* b = pool->Spawn(coin->transform());
    Transform* stranger = &GameObject::Create(world, "Stranger")->transform();
    // An object the pool did not spawn is refused and left active.
    EXPECT_FALSE(pool->Despawn(*stranger));
    EXPECT_TRUE(stranger->gameObject().activeSelf());

    Destroy(&b->gameObject());
    // Destruction takes effect during a step; afterwards only a is left for the pool to count.
    world.Step();
    pool->DespawnAll();
    EXPECT_EQ(pool->SpawnedCount(), 0);
    EXPECT_EQ(pool->DespawnedCount(), 1);
    EXPECT_FALSE(a->gameObject().activeSelf());
}

}  // namespace

namespace {

TEST_F(SpawnPoolTest, ACopiedPoolKnowsNoneOfTheOriginalsCopies) {
    Transform* spawned = pool->Spawn(coin->transform());
    // Cloning the pool component must not carry over its bookkeeping, or two pools would claim the
    // same copy.
    auto* copy = Instantiate(*pool);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->SpawnedCount(), 0);
    EXPECT_FALSE(copy->IsSpawned(*spawned));
    EXPECT_TRUE(pool->IsSpawned(*spawned));
}

}  // namespace

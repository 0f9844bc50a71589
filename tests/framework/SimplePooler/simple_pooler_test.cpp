// PoolerBase and its demonstration ItemSpawner: copies taken, returned, reused and discarded.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "src/framework/SimplePooler/ItemSpawner.h"

namespace {

// An empty component is enough: the pool is tested on the objects it copies, switches on and off
// and destroys, not on what they hold.
struct Shape : engine::Component {};

// Opens the protected set-up to the test.
struct ShapePooler : PoolerBase<Shape> {
    // max limits how many returned copies are stored, and checks makes a second return of the same
    // copy an error.
    void Init(Shape& shapeTemplate, int max, bool checks = false) { InitPool(shapeTemplate, 10, max, checks); }
};

struct PoolerTest : ::testing::Test {
    // Declared first because the initialisers below create their objects in it, and members are
    // initialised in order of declaration.
    engine::World world;
    Shape* shapeTemplate = world.CreateTemplate("Shape")->AddComponent<Shape>();
    ShapePooler* pooler = engine::GameObject::Create(world, "Pooler")->AddComponent<ShapePooler>();
    // Returns Refs, not raw pointers, so that a test can still ask whether a copy exists after the
    // pool has destroyed it.
    std::vector<engine::Ref<Shape>> Take(int n) {
        std::vector<engine::Ref<Shape>> out;
        for (int i = 0; i < n; ++i) out.emplace_back(pooler->Get());
        return out;
    }
};

TEST_F(PoolerTest, UsingThePoolBeforeItIsMadeIsAnError) {
    try {
        pooler->Get();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "You need to call InitPool before using it.");
    }
    // Release has the same guard as Get. The template serves only as a valid argument; the call
    // has to throw before it is stored.
    EXPECT_THROW(pooler->Release(*shapeTemplate), std::logic_error);
}

TEST_F(PoolerTest, AReturnedCopyComesBackActiveAndTheOneBeyondTheMaximumIsDestroyed) {
    pooler->Init(*shapeTemplate, 20);
    Shape* first = pooler->Get();
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->gameObject().isTemplate());
    EXPECT_TRUE(first->gameObject().activeSelf());
    pooler->Release(*first);
    EXPECT_FALSE(first->gameObject().activeSelf());
    // The same pointer comes back, which shows reuse. Release switched the object off, and Get
    // must switch it on again.
    EXPECT_EQ(pooler->Get(), first);
    EXPECT_TRUE(first->gameObject().activeSelf());

    // first is still out, so these are 20 further copies and 21 exist at once. The maximum of 20
    // limits what is stored, not how many can be handed out.
    auto copies = Take(20);
    copies.emplace_back(first);
    for (int i = 0; i < 20; ++i) pooler->Release(*copies[static_cast<size_t>(i)]);
    pooler->Release(*copies[20]);  // the 21st while 20 are stored
    // The surplus object goes away during the step, so the check has to follow it.
    world.Step();
    EXPECT_FALSE(copies[20]) << "its object is destroyed";
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(copies[static_cast<size_t>(i)]);
}

TEST_F(PoolerTest, CollectionChecksRefuseASecondReturn) {
    pooler->Init(*shapeTemplate, 5, true);
    Shape* s = pooler->Get();
    pooler->Release(*s);
    EXPECT_THROW(pooler->Release(*s), std::logic_error);
}

TEST_F(PoolerTest, ACopyDestroyedWhileStoredComesOutEmpty) {
    pooler->Init(*shapeTemplate, 5);
    Shape* s = pooler->Get();
    pooler->Release(*s);
    // Destroyed behind the pool's back: the pool still holds the entry for it.
    engine::Destroy(&s->gameObject());
    world.Step();
    // The dead entry is used up and comes out as null, so a caller has to allow for that. The next
    // Get finds the pool empty and makes a new copy.
    EXPECT_EQ(pooler->Get(), nullptr);
    EXPECT_NE(pooler->Get(), nullptr);
}

TEST(ItemSpawner, KeepsOneInactiveCopyAndHandsItOutAtTheOrigin) {
    engine::World world;
    auto* itemTemplate = world.CreateTemplate("Item")->AddComponent<Item>();
    // A position away from the origin, so that a copy which merely kept the template's place would
    // be noticed.
    itemTemplate->transform().set_position({3, 4, 0});
    auto* spawnerGo = engine::GameObject::Create(world, "Spawner");
    auto* spawner = spawnerGo->AddComponent<ItemSpawner>();
    spawner->_itemTemplate = itemTemplate;
    // The spawner makes its first copy during this step, after _itemTemplate has been set.
    world.Step();
    std::vector<Item*> copies;
    // The argument true includes inactive objects. The stored copy is switched off and would be
    // missed otherwise, and the template itself has to be filtered out.
    for (Item* item : world.FindObjectsOfType<Item>(true))
        if (!item->gameObject().isTemplate()) copies.push_back(item);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_FALSE(copies[0]->gameObject().activeSelf());

    // Moved while stored, so the zero position after Get must come from the spawner and not from
    // the copy's initial state.
    copies[0]->transform().set_position({9, 9, 0});
    EXPECT_EQ(spawner->Get(), copies[0]);
    EXPECT_EQ(copies[0]->transform().position(), engine::Vector3::zero());

    engine::LogCapture log;
    engine::GameObject::Create(world, "Empty")->AddComponent<ItemSpawner>();
    world.Step();
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"ItemSpawner: no item template is set"});
}

}  // namespace

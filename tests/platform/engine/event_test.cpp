// Multicast events and handler identity.
#include <gtest/gtest.h>

#include "platform/engine/event.h"
#include "platform/engine/world.h"

using namespace engine;

namespace {
// Other has the same signature as Hit and is used only to show that bindings to different
// functions differ.
struct Counter : Component {
    int hits = 0;
    std::vector<int> seen;
    void Hit(int v) {
        ++hits;
        seen.push_back(v);
    }
    void Other(int) {}
    void Peek(int) const {}
};
// Not a Component, so bindings are also covered for ordinary objects that belong to no world.
struct Plain {
    int hits = 0;
    void Hit(int) { ++hits; }
};
}  // namespace

TEST(Events, DuplicatesAreAllowedAndRemoveTakesTheLastOccurrence) {
    Event<int> ev;
    std::vector<std::string> order;
    Action<int> a = [&](int) { order.push_back("a"); };
    Action<int> b = [&](int) { order.push_back("b"); };
    ev += a;
    ev += b;
    // The list is now a, b, a. Removing the last a leaves "a", "b"; removing the first would leave
    // "b", "a", which is how the second check tells them apart.
    ev += a;
    ev(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "a"}));
    ev -= a;  // the last "a" goes
    order.clear();
    ev(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    ev -= Action<int>([](int) {});  // an unknown handler changes nothing
    EXPECT_EQ(ev.Count(), 2u);
}

TEST(Events, MemberBindingsCompareByObjectAndFunctionClosuresOnlyToCopies) {
    Plain p, q;
    EXPECT_EQ(Action<int>::Bind(&p, &Plain::Hit), Action<int>::Bind(&p, &Plain::Hit));
    EXPECT_NE(Action<int>::Bind(&p, &Plain::Hit), Action<int>::Bind(&q, &Plain::Hit));
    // Both actions come from the same lambda expression, so their code is identical. They still
    // differ, because a closure is equal only to copies of the same Action.
    auto make = [] { return Action<int>([](int) {}); };
    Action<int> c1 = make(), c2 = make();
    Action<int> copy = c1;
    EXPECT_NE(c1, c2);
    EXPECT_EQ(c1, copy);

    Event<int> ev;
    ev += Action<int>::Bind(&p, &Plain::Hit);
    ev -= Action<int>::Bind(&p, &Plain::Hit);  // a fresh binding removes the earlier one
    EXPECT_TRUE(ev.Empty());
}

TEST(Events, InvokeWalksASnapshotSoHandlersCanChangeTheList) {
    Event<int> ev;
    int late = 0;
    Action<int> lateHandler = [&](int) { ++late; };
    Action<int> self;
    int selfCalls = 0;
    // Captures self by reference because it is assigned only here; by the time the handler runs it
    // equals the copy stored in the event, so the removal finds it.
    self = [&](int) {
        ++selfCalls;
        ev -= self;
        ev += lateHandler;
    };
    ev += self;
    ev(0);
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(late, 0);  // added during the raise: not part of this raise
    // The list now holds just lateHandler, so this raise is the first to reach it.
    ev(0);
    EXPECT_EQ(late, 1);
}

TEST(Events, ARaiseKeepsItsSnapshotThroughNestedRaisesAndRemovals) {
    Event<int> ev;
    std::vector<std::string> order;
    Action<int> second = [&](int v) { order.push_back("second" + std::to_string(v)); };
    Action<int> first;
    first = [&](int v) {
        order.push_back("first" + std::to_string(v));
        // Only the outer raise, with value 0, changes the list and raises again; the nested value
        // 1 ends the recursion.
        if (v == 0) {
            ev -= second;  // still part of this raise, gone for the nested one
            ev(1);
        }
    };
    ev += first;
    ev += second;
    // The outer snapshot is first, second. The handler first logs "first0", removes second and
    // raises 1 to a list of one, logging "first1"; the outer raise then goes on to "second0".
    ev(0);
    EXPECT_EQ(order, (std::vector<std::string>{"first0", "first1", "second0"}));
    EXPECT_EQ(ev.Count(), 1u);
}

TEST(Events, BindingsToDestroyedComponentsAreSkipped) {
    World world;
    auto* a = GameObject::Create(world, "A")->AddComponent<Counter>();
    auto* b = GameObject::Create(world, "B")->AddComponent<Counter>();
    Event<int> ev;
    ev += Action<int>::Bind(a, &Counter::Hit);
    ev += Action<int>::Bind(b, &Counter::Hit);
    int bHitsBefore = 0;
    // Destroys the object at once, while its binding is still in the event. The handler after it
    // must still be called.
    DestroyImmediate(&a->gameObject());
    ev(7);  // must not touch the destroyed component
    EXPECT_EQ(b->hits, bHitsBefore + 1);
    EXPECT_EQ(b->seen, (std::vector<int>{7}));
    EXPECT_FALSE(Action<int>::Bind(b, &Counter::Other) == Action<int>::Bind(b, &Counter::Hit));
    EXPECT_EQ(Action<int>::Bind(b, &Counter::Peek), Action<int>::Bind(b, &Counter::Peek));
}

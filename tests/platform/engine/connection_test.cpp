// Scoped connections to events, events copied empty, and runtime state that copies as its default.
#include <gtest/gtest.h>

#include "platform/engine/connection.h"
#include "platform/engine/event.h"
#include "platform/engine/runtime.h"
#include "platform/engine/world.h"

using namespace engine;

namespace {
// Offers a non-const and a const method, since Connect has to accept both kinds of member
// function.
struct Listener : Component {
    int hits = 0;
    void Hit(int) { ++hits; }
    void Peek(int) const {}
};
}  // namespace

TEST(ScopedConnections, TheHandlerLeavesWhenTheConnectionIsResetOrDies) {
    World world;
    auto* l = GameObject::Create(world, "L")->AddComponent<Listener>();
    Event<int> ev;
    {
        // The connection owns the subscription: leaving this block destroys it, and the raise
        // after the block no longer reaches the listener.
        ScopedConnection c = ev.Connect(l, &Listener::Hit);
        EXPECT_TRUE(c.IsConnected());
        ev(1);
        EXPECT_EQ(l->hits, 1);
    }
    ev(1);
    EXPECT_EQ(l->hits, 1);
    EXPECT_TRUE(ev.Empty());

    ScopedConnection c = ev.Connect(l, &Listener::Hit);
    c.Reset();
    EXPECT_FALSE(c);
    EXPECT_TRUE(ev.Empty());
    c.Reset();  // twice: nothing more
}

TEST(ScopedConnections, EachConnectionTakesOutOnlyItsOwnSubscription) {
    World world;
    auto* l = GameObject::Create(world, "L")->AddComponent<Listener>();
    Event<int> ev;
    // Binds the same object and method as the member connection below. The two compare equal, so
    // this checks that resetting that connection takes out one entry and leaves the other.
    ev.Add(Action<int>::Bind(l, &Listener::Hit));  // added by hand, kept by hand
    int closureHits = 0;
    ScopedConnection member = ev.Connect(l, &Listener::Hit);
    ScopedConnection closure = ev.Connect([&](int) { ++closureHits; });
    ScopedConnection constMember = ev.Connect(l, &Listener::Peek);
    EXPECT_EQ(ev.Count(), 4u);
    member.Reset();
    constMember.Reset();
    // Two of the four handlers remain: the one added by hand and the closure. Each runs once.
    ev(0);
    EXPECT_EQ(l->hits, 1);
    EXPECT_EQ(closureHits, 1);
    closure.Reset();
    EXPECT_EQ(ev.Count(), 1u);
}

TEST(ScopedConnections, ReassigningMovesTheSubscriptionAndDropsTheOldOne) {
    Event<int> a, b;
    int hitsA = 0, hitsB = 0;
    ScopedConnection c = a.Connect([&](int) { ++hitsA; });
    // Move assignment first gives up the subscription to a, so a is empty even though the
    // connection object lives on.
    c = b.Connect([&](int) { ++hitsB; });
    EXPECT_TRUE(a.Empty());
    ScopedConnection moved = std::move(c);
    // The moved-from connection must read as disconnected, or two objects would both claim the
    // subscription to b.
    EXPECT_FALSE(c.IsConnected());
    b(0);
    EXPECT_EQ(hitsB, 1);
    moved.Reset();
    EXPECT_TRUE(b.Empty());
    EXPECT_EQ(hitsA, 0);
}

TEST(ScopedConnections, ACopyIsEmptyAndOutlivingTheEventIsHarmless) {
    auto ev = std::make_unique<Event<int>>();
    ScopedConnection c = ev->Connect([](int) {});
    // A copy does not share the subscription. Resetting it therefore leaves the original's handler
    // in place, and the count stays at 1.
    ScopedConnection copy(c);
    EXPECT_FALSE(copy.IsConnected());
    copy.Reset();
    EXPECT_EQ(ev->Count(), 1u);

    // An event moved elsewhere keeps its connections working.
    Event<int> moved = std::move(*ev);
    // Destroys the event object that the connection was made on. The connection has to follow the
    // handlers to their new event rather than remember the old address.
    ev.reset();
    EXPECT_TRUE(c.IsConnected());
    c.Reset();
    EXPECT_TRUE(moved.Empty());

    ScopedConnection late;
    {
        Event<int> shortLived;
        // The connection outlives its event here, so it must learn of the event's end instead of
        // keeping a dangling pointer.
        late = shortLived.Connect([](int) {});
    }
    EXPECT_FALSE(late.IsConnected());
    late.Reset();  // the event is gone: nothing to do, no crash
}

TEST(Events, ACopiedEventStartsWithoutTheOriginalsHandlers) {
    Event<int> original;
    int hits = 0;
    original += [&](int) { ++hits; };
    Event<int> copy(original);
    EXPECT_TRUE(copy.Empty());
    copy(0);
    EXPECT_EQ(hits, 0);
    original(0);
    EXPECT_EQ(hits, 1);
}

namespace {
// Holds an event, a connection and runtime values side by side, so that one Instantiate call tests
// how each of them copies.
struct Tracker : Component {
    Event<> OnPing;
    ScopedConnection link;
    // The initialiser is also the default that a copy or Reset returns to. Assigning 5 later
    // changes the value but not that default.
    Runtime<int> pings = -1;
    Runtime<bool> answered;
};
}  // namespace

TEST(RuntimeState, AnInstantiatedCopyStartsFromTheDefaultsWithNoListenersOrConnections) {
    World world;
    GameObject* go = GameObject::Create(world, "Tracker");
    auto* t = go->AddComponent<Tracker>();
    Event<> source;
    int heard = 0;
    t->OnPing += [&] { ++heard; };
    t->link = source.Connect([&] { ++heard; });
    t->pings = 5;
    t->answered = true;

    auto* copy = Instantiate(*go)->GetComponent<Tracker>();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->OnPing.Empty());
    EXPECT_FALSE(copy->link.IsConnected());
    EXPECT_EQ(copy->pings, -1);
    EXPECT_FALSE(copy->answered);
    EXPECT_EQ(source.Count(), 1u);  // the original's subscription only
    EXPECT_EQ(t->pings, 5);

    // Goes back to the declared -1, not to zero. Dereferencing then gives access to the value
    // itself, so the increment below makes it 0.
    t->pings.Reset();
    EXPECT_EQ(*t->pings, -1);
    ++*t->pings;
    EXPECT_EQ(t->pings.get(), 0);
}

/*
 * Checks how an event bus stores handlers by record type and delivers a raised record to them in
 * order. Handlers append to a shared trace, and comparing that trace shows who ran and in what
 * order. Two kinds of handler are used because they differ in identity: a method bound to a
 * listener equals any other binding of the same pair, while a closure equals only its own copies.
 * Several tests change the list during a delivery and then raise again, to show that the bus is
 * still usable.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "src/framework/EventBus/EventBus.h"

namespace {

// The records without fields carry their meaning in their type alone, which is what the bus uses
// as its key.
struct BackHomeEvent : IEvent {};
struct ReplayEvent : IEvent {};
struct PlayButtonClickedEvent : IEvent {
    std::string LevelId;
};

using Trace = std::vector<std::string>;

// A component rather than a plain struct, so that a handler bound to it can outlive its object in
// the bus. The trace pointer must be set before the first delivery, which MakeListener takes care
// of.
struct Listener : engine::Component {
    Trace* trace = nullptr;
    std::string name;
    void OnBackHome(BackHomeEvent) { trace->push_back(name); }
    void OnReplay(ReplayEvent) { trace->push_back(name + ":replay"); }
};

class EventBusTest : public ::testing::Test {
protected:
    engine::World world;
    EventBus* bus = engine::GameObject::Create(world, "Bus")->AddComponent<EventBus>();
    Trace trace;

    Listener* MakeListener(const std::string& name) {
        auto* l = engine::GameObject::Create(world, name)->AddComponent<Listener>();
        l->trace = &trace;
        l->name = name;
        return l;
    }
    // Builds a new action on each call, yet two results for the same listener compare equal, so a
    // handler can be removed without keeping the action that was added.
    static engine::Action<BackHomeEvent> OnBackHome(Listener* l) {
        return engine::Action<BackHomeEvent>::Bind(l, &Listener::OnBackHome);
    }
    // Each call makes a separate handler even for the same name; to remove one, keep the returned
    // action and pass it back.
    engine::Action<BackHomeEvent> Recorder(const std::string& name) {
        return [this, name](BackHomeEvent) { trace.push_back(name); };
    }
};

TEST_F(EventBusTest, AddingTheSameHandlerTwiceKeepsOneEntryAndOneRemovalDropsTheType) {
    Listener* a = MakeListener("a");
    bus->AddListener(OnBackHome(a));
    bus->AddListener(OnBackHome(a));
    EXPECT_EQ(bus->ListenerCount<BackHomeEvent>(), 1u);
    bus->Raise(BackHomeEvent{});
    EXPECT_EQ(trace, Trace{"a"});
    // One removal is enough after two adds because the second add stored nothing. As the list is
    // then empty, the entry for the type goes too, and TypeCount falls to 0.
    bus->RemoveListener(OnBackHome(a));
    EXPECT_EQ(bus->ListenerCount<BackHomeEvent>(), 0u);
    EXPECT_EQ(bus->TypeCount(), 0u);
    bus->Raise(BackHomeEvent{});  // no listeners: nothing happens
    bus->RemoveListener(OnBackHome(a));  // removing an absent handler: nothing happens
    EXPECT_EQ(trace, Trace{"a"});
}

TEST_F(EventBusTest, HandlersRunInTheOrderOfTheirFirstAdd) {
    Listener* a = MakeListener("a");
    Listener* b = MakeListener("b");
    bus->AddListener(OnBackHome(a));
    bus->AddListener(OnBackHome(b));
    bus->AddListener(OnBackHome(a));  // already there: keeps its place
    bus->Raise(BackHomeEvent{});
    EXPECT_EQ(trace, (Trace{"a", "b"}));
}

TEST_F(EventBusTest, KeysByTheExactRecordType) {
    Listener* a = MakeListener("a");
    bus->AddListener(OnBackHome(a));
    // Both records derive from IEvent, but a handler for one does not hear the other, and raising
    // a type without handlers is harmless.
    bus->Raise(ReplayEvent{});
    EXPECT_TRUE(trace.empty());
    bus->AddListener(engine::Action<ReplayEvent>::Bind(a, &Listener::OnReplay));
    bus->Raise(ReplayEvent{});
    EXPECT_EQ(trace, Trace{"a:replay"});
}

TEST_F(EventBusTest, EachHandlerReceivesTheRecord) {
    std::vector<std::string> ids;
    bus->AddListener(engine::Action<PlayButtonClickedEvent>([&](PlayButtonClickedEvent e) { ids.push_back(e.LevelId); }));
    // The inner braces initialise the IEvent base, which comes first in the aggregate; the text
    // then lands in LevelId.
    bus->Raise(PlayButtonClickedEvent{{}, "Tom"});
    EXPECT_EQ(ids, std::vector<std::string>{"Tom"});
}

TEST_F(EventBusTest, AClosureCreatedTwiceIsTwoHandlers) {
    auto first = Recorder("x");
    auto second = Recorder("x");
    bus->AddListener(first);
    bus->AddListener(second);
    EXPECT_EQ(bus->ListenerCount<BackHomeEvent>(), 2u);
    // The two closures do the same thing, so only identity can tell them apart: one \"x\" in the
    // trace means that exactly one was removed.
    bus->RemoveListener(first);
    bus->Raise(BackHomeEvent{});
    EXPECT_EQ(trace, Trace{"x"});
    EXPECT_EQ(bus->ListenerCount<BackHomeEvent>(), 1u);
}

TEST_F(EventBusTest, AThrowingHandlerEndsTheDeliveryAndReachesTheRaiser) {
    bus->AddListener(engine::Action<BackHomeEvent>([](BackHomeEvent) { throw std::runtime_error("boom"); }));
    bus->AddListener(Recorder("second"));
    bus->AddListener(Recorder("third"));
    EXPECT_THROW(
        {
            try {
                bus->Raise(BackHomeEvent{});
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "boom");
                // Thrown again so that the outer macro also sees it; the inner catch is there to
                // check that the message arrives unchanged.
                throw;
            }
        },
        std::runtime_error);
    EXPECT_TRUE(trace.empty());
    // A failed delivery removes nobody: the thrower and the two handlers that were not reached all
    // stay registered.
    EXPECT_EQ(bus->ListenerCount<BackHomeEvent>(), 3u);
}

TEST_F(EventBusTest, AHandlerThatRemovesItselfEndsTheRaiseWithAnInvalidOperation) {
    // Declared before it is assigned because the closure refers to it by reference and reads it
    // only during delivery, when it holds the finished action.
    engine::Action<BackHomeEvent> self;
    self = engine::Action<BackHomeEvent>([&](BackHomeEvent) {
        trace.push_back("self");
        bus->RemoveListener(self);
    });
    bus->AddListener(Recorder("before"));
    bus->AddListener(self);
    bus->AddListener(Recorder("after"));
    // The handler itself returns normally; the error arises when the walk moves on over the
    // changed list, so \"after\" is not reached.
    EXPECT_THROW(bus->Raise(BackHomeEvent{}), std::logic_error);
    EXPECT_EQ(trace, (Trace{"before", "self"}));
    EXPECT_EQ(bus->ListenerCount<BackHomeEvent>(), 2u);  // the removal stands
    trace.clear();
    bus->Raise(BackHomeEvent{});
    EXPECT_EQ(trace, (Trace{"before", "after"}));
}

TEST_F(EventBusTest, ChangesThatEmptyOrRefillTheListDuringDeliveryStayDefined) {
    // The only handler removes itself: the type's entry is dropped while its list is being walked.
    engine::Action<BackHomeEvent> only;
    only = engine::Action<BackHomeEvent>([&](BackHomeEvent) {
        bus->RemoveListener(only);
        // This add starts a fresh list for the type, since the removal above emptied the old one.
        // The raise under way must neither run the new handler nor accept the swap silently.
        bus->AddListener(Recorder("new list"));
    });
    bus->AddListener(only);
    EXPECT_THROW(bus->Raise(BackHomeEvent{}), std::logic_error);
    EXPECT_EQ(bus->ListenerCount<BackHomeEvent>(), 1u);
    bus->Raise(BackHomeEvent{});
    EXPECT_EQ(trace, Trace{"new list"});

    // Adding during the last handler fails too, after it returned; a duplicate add is no change.
    auto adder = engine::Action<ReplayEvent>([&](ReplayEvent) { bus->AddListener(engine::Action<ReplayEvent>([](ReplayEvent) {})); });
    auto duplicate = engine::Action<ReplayEvent>();
    duplicate = engine::Action<ReplayEvent>([&](ReplayEvent) { bus->AddListener(duplicate); });
    bus->AddListener(duplicate);
    // The handler is already in the list, so adding it again changes nothing and the walk may go
    // on.
    EXPECT_NO_THROW(bus->Raise(ReplayEvent{}));
    bus->AddListener(adder);
    // The adder is last, yet the change is still noticed after it returns. The count of 3 is the
    // duplicate, the adder and the empty handler it added.
    EXPECT_THROW(bus->Raise(ReplayEvent{}), std::logic_error);
    EXPECT_EQ(bus->ListenerCount<ReplayEvent>(), 3u);
}

TEST_F(EventBusTest, ARaiseOfTheSameTypeInsideAHandlerDeliversToAllFirst) {
    int depth = 0;
    bus->AddListener(engine::Action<BackHomeEvent>([&](BackHomeEvent) {
        trace.push_back("first@" + std::to_string(depth));
        // The post-increment lets only the outermost call raise again. Outer \"first@0\" starts
        // the inner raise, which runs \"first@1\" and \"second\" to the end; then the outer raise
        // goes on to its own \"second\".
        if (depth++ == 0) bus->Raise(BackHomeEvent{});
    }));
    bus->AddListener(engine::Action<BackHomeEvent>([&](BackHomeEvent) { trace.push_back("second"); }));
    bus->Raise(BackHomeEvent{});
    EXPECT_EQ(trace, (Trace{"first@0", "first@1", "second", "second"}));
}

TEST_F(EventBusTest, AHandlerWhoseObjectIsDestroyedIsNeverCalled) {
    Listener* gone = MakeListener("gone");
    Listener* stays = MakeListener("stays");
    bus->AddListener(OnBackHome(gone));
    bus->AddListener(OnBackHome(stays));
    // Destroyed at once rather than at the end of a frame, because the test raises without
    // stepping the world.
    engine::DestroyImmediate(&gone->gameObject());
    bus->Raise(BackHomeEvent{});
    EXPECT_EQ(trace, Trace{"stays"});
    Listener* fresh = MakeListener("fresh");
    bus->AddListener(OnBackHome(fresh));
    trace.clear();
    bus->Raise(BackHomeEvent{});
    EXPECT_EQ(trace, (Trace{"stays", "fresh"}));
    EXPECT_EQ(bus->ListenerCount<BackHomeEvent>(), 2u);  // the dead entry was dropped
}

}  // namespace

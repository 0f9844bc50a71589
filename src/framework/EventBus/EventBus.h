#pragma once
// EventBus: the component that implements IEventBus.
//
// A raise walks the live list of its type. When the list changes during the walk (a handler, or
// something it called, added or removed a handler of that type), the change stands and the raise
// stops after that handler with std::logic_error, before the handlers behind it run. Adding a
// handler that is already there, or removing one that is not, is no change. A raise of the same
// type from inside a handler walks the whole list before the outer walk goes on.
//
// Handlers whose engine object is gone are skipped, and dropped from the list the next time it is
// changed outside a delivery; they never count as equal to a live handler (a new object at the
// same address subscribes normally).
#include <cstdint>
#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/object.h"
#include "src/framework/EventBus/IEventBus.h"

class EventBus : public engine::Component, public IEventBus {
public:
    EventBus() = default;
    // A copy (an instantiated template) starts without listeners.
    EventBus(const EventBus& o) : IService(o), engine::Component(o), IEventBus(o) {}

    using IEventBus::AddListener;
    using IEventBus::Raise;
    using IEventBus::RemoveListener;

    void Init() override {}

    // Number of handlers of a type (0 when it has no entry).
    template <class T>
    size_t ListenerCount() const {
        auto it = _eventTable.find(std::type_index(typeid(T)));
        return it == _eventTable.end() ? 0 : it->second->handlers.size();
    }
    // Number of record types that have an entry.
    size_t TypeCount() const { return _eventTable.size(); }

protected:
    void AddListener(const std::type_info& type, std::shared_ptr<event_bus_detail::Handler> handler) override;
    void RemoveListener(const std::type_info& type, const event_bus_detail::Handler& handler) override;
    void Raise(const std::type_info& type, const void* evt) override;

private:
    struct HandlerList {
        // A handler and, for a bound member function, the same as one plain call: a raise calls
        // that without reaching the handler object.
        struct Entry {
            std::shared_ptr<event_bus_detail::Handler> handler;
            engine::detail::DirectCall direct;
        };
        std::vector<Entry> handlers;
        // Handlers removed while a raise of this type runs: kept until the raise ends, since one of
        // them may be the handler that is running.
        std::vector<std::shared_ptr<event_bus_detail::Handler>> retired;
        uint64_t changes = 0;  // bumped by every add and removal
        int delivering = 0;    // raises of this type in progress
        int holders = 0;       // the table and the raises walking it
    };
    // Shares a list between the table and the raises that walk it, so that a walk survives its
    // entry being dropped (or the bus destroyed) by a handler. Main thread only: the count is plain.
    class ListHandle {
    public:
        ListHandle() = default;
        explicit ListHandle(HandlerList* l) : l_(l) { if (l_) ++l_->holders; }
        ListHandle(const ListHandle& o) : ListHandle(o.l_) {}
        ListHandle& operator=(ListHandle o) { std::swap(l_, o.l_); return *this; }
        ~ListHandle() { if (l_ && --l_->holders == 0) delete l_; }
        HandlerList* get() const { return l_; }
        HandlerList* operator->() const { return l_; }
        explicit operator bool() const { return l_ != nullptr; }

    private:
        HandlerList* l_ = nullptr;
    };
    using Table = std::map<std::type_index, ListHandle>;
    void DropDeadHandlers(std::type_index type, HandlerList& list);
    void Erase(Table::iterator it);
    // The list of a type, or nothing when it has none.
    HandlerList* Find(const std::type_info& type);

    // The exact record type -> its handlers, in the order they were added.
    Table _eventTable;
    // The same lists by the address of their type's type_info, and the last one raised, so that a
    // raise finds its list without comparing type names; both are forgotten whenever an entry goes.
    std::unordered_map<const std::type_info*, HandlerList*> _byTypeInfo;
    const std::type_info* _lastType = nullptr;
    HandlerList* _lastList = nullptr;
};

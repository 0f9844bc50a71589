/*
 * Stores handlers per record type and delivers records to them synchronously. AddListener and
 * RemoveListener edit a type's list and bump its change counter, which Raise compares after each
 * handler to detect edits made during its walk. Lists are reference-counted through ListHandle, so
 * an entry can leave the table while a raise still uses its list.
 */
#include "src/framework/EventBus/EventBus.h"

#include <algorithm>
#include <stdexcept>

void EventBus::Erase(Table::iterator it) {
    _eventTable.erase(it);
    // Both caches hold raw list pointers, and several type_info addresses may lead to the erased
    // list, so everything is forgotten rather than one key.
    _byTypeInfo.clear();
    _lastType = nullptr;
    _lastList = nullptr;
}

EventBus::HandlerList* EventBus::Find(const std::type_info& type) {
    if (&type == _lastType) return _lastList;
    HandlerList* list = nullptr;
    auto fast = _byTypeInfo.find(&type);
    if (fast != _byTypeInfo.end()) {
        list = fast->second;
    } else {
        // Another type_info object may stand for the same type: the table compares types.
        auto it = _eventTable.find(std::type_index(type));
        // A miss is not cached, so a later AddListener needs no cache invalidation.
        if (it == _eventTable.end()) return nullptr;
        list = it->second.get();
        _byTypeInfo.emplace(&type, list);
    }
    _lastType = &type;
    _lastList = list;
    return list;
}

void EventBus::DropDeadHandlers(std::type_index type, HandlerList& list) {
    // Compacting during a delivery would shift the entries under the index that Raise is walking.
    if (list.delivering > 0) return;
    auto& h = list.handlers;
    h.erase(std::remove_if(h.begin(), h.end(), [](const auto& x) { return !x.handler->IsAlive(); }), h.end());
    if (h.empty()) {
        auto it = _eventTable.find(type);
        if (it != _eventTable.end()) Erase(it);
    }
}

void EventBus::AddListener(const std::type_info& type, std::shared_ptr<event_bus_detail::Handler> handler) {
    auto& slot = _eventTable[std::type_index(type)];
    if (!slot) slot = ListHandle(new HandlerList());
    // This extra handle keeps the list alive if DropDeadHandlers empties it and erases the table
    // entry.
    ListHandle list = slot;
    for (auto& h : list->handlers)
        if (h.handler->IsAlive() && h.handler->Equals(*handler)) return;
    // Read before the push_back below moves the handler away and leaves the pointer null.
    engine::detail::DirectCall direct = handler->Direct();
    list->handlers.push_back({std::move(handler), direct});
    ++list->changes;
    DropDeadHandlers(std::type_index(type), *list.get());
}

void EventBus::RemoveListener(const std::type_info& type, const event_bus_detail::Handler& handler) {
    auto it = _eventTable.find(std::type_index(type));
    if (it == _eventTable.end()) return;
    ListHandle list = it->second;
    auto& h = list->handlers;
    auto found = std::find_if(h.begin(), h.end(),
                              [&](const auto& x) { return x.handler->IsAlive() && x.handler->Equals(handler); });
    if (found == h.end()) return;
    // Parks the handler before its entry is erased, as it may be the one now executing.
    if (list->delivering > 0) list->retired.push_back(std::move(found->handler));
    h.erase(found);
    ++list->changes;
    if (h.empty()) {
        Erase(it);
        return;
    }
    DropDeadHandlers(std::type_index(type), *list.get());
}

void EventBus::Raise(const std::type_info& type, const void* evt) {
    HandlerList* found = Find(type);
    if (!found) return;
    // The count lives in the list itself, so a handle made from the raw pointer shares ownership
    // correctly. Declared before the guard, it is released after the guard's destructor has used
    // the list.
    const ListHandle list(found);
    const uint64_t changesAtStart = list->changes;
    struct Delivering {
        HandlerList& l;
        explicit Delivering(HandlerList& x) : l(x) { ++l.delivering; }
        ~Delivering() {
            // With nested raises only the outermost one, bringing the count from 1 to 0, frees the
            // retired handlers; this also happens when a handler throws.
            if (--l.delivering == 0) l.retired.clear();
        }
    } delivering(*list.get());
    // Handlers are called in place, skipping those whose object is gone.
    for (size_t i = 0; i < list->handlers.size(); ++i) {
        const HandlerList::Entry& e = list->handlers[i];
        if (!e.direct) e.handler->Invoke(evt);
        else if (e.direct.IsAlive()) e.direct(evt);
        // The entry reference may dangle after the call, since an add can reallocate the vector,
        // so only the list is read here.
        if (list->changes != changesAtStart)
            throw std::logic_error("EventBus: the listeners of " + engine::TypeFullName(type) +
                                   " changed during its delivery");
    }
}

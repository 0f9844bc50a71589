#include "src/framework/EventBus/EventBus.h"

#include <algorithm>
#include <stdexcept>

void EventBus::DropDeadHandlers(std::type_index type, HandlerList& list) {
    if (list.delivering > 0) return;
    auto& h = list.handlers;
    h.erase(std::remove_if(h.begin(), h.end(), [](const auto& x) { return !x->IsAlive(); }), h.end());
    if (h.empty()) _eventTable.erase(type);
}

void EventBus::AddListener(const std::type_info& type, std::shared_ptr<event_bus_detail::Handler> handler) {
    auto& slot = _eventTable[std::type_index(type)];
    if (!slot) slot = std::make_shared<HandlerList>();
    auto list = slot;
    for (auto& h : list->handlers)
        if (h->IsAlive() && h->Equals(*handler)) return;
    list->handlers.push_back(std::move(handler));
    ++list->changes;
    DropDeadHandlers(std::type_index(type), *list);
}

void EventBus::RemoveListener(const std::type_info& type, const event_bus_detail::Handler& handler) {
    auto it = _eventTable.find(std::type_index(type));
    if (it == _eventTable.end()) return;
    auto list = it->second;
    auto& h = list->handlers;
    auto found = std::find_if(h.begin(), h.end(), [&](const auto& x) { return x->IsAlive() && x->Equals(handler); });
    if (found == h.end()) return;
    h.erase(found);
    ++list->changes;
    if (h.empty()) {
        _eventTable.erase(it);
        return;
    }
    DropDeadHandlers(std::type_index(type), *list);
}

void EventBus::Raise(const std::type_info& type, const void* evt) {
    auto it = _eventTable.find(std::type_index(type));
    if (it == _eventTable.end()) return;
    std::shared_ptr<HandlerList> list = it->second;
    const uint64_t changesAtStart = list->changes;
    struct Delivering {
        HandlerList& l;
        explicit Delivering(HandlerList& x) : l(x) { ++l.delivering; }
        ~Delivering() { --l.delivering; }
    } delivering(*list);
    for (size_t i = 0; i < list->handlers.size(); ++i) {
        std::shared_ptr<event_bus_detail::Handler> h = list->handlers[i];
        if (h->IsAlive()) h->Invoke(evt);
        if (list->changes != changesAtStart)
            throw std::logic_error("EventBus: the listeners of " + engine::TypeFullName(type) +
                                   " changed during its delivery");
    }
}

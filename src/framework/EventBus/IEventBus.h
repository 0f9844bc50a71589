#pragma once
// IEventBus: publish and subscribe keyed by the exact record type.
//
// Handlers are engine::Action<T>: a member function bound with Action<T>::Bind(obj, &C::OnX) is the
// same handler however often it is named; a closure is a new handler each time it is wrapped (keep
// the Action to remove it later). A handler bound to an engine object that has been destroyed is
// never called.
//
//     bus->AddListener<StepCompleteEvent>(engine::Action<StepCompleteEvent>::Bind(this, &LevelController::OnStepComplete));
//     bus->Raise(StepCompleteEvent{});
#include <concepts>
#include <memory>
#include <typeinfo>

#include "platform/engine/event.h"
#include "src/framework/EventBus/IEvent.h"
#include "src/framework/Service/IService.h"

namespace event_bus_detail {
// A handler of some record type, type-erased.
class Handler {
public:
    virtual ~Handler() = default;
    virtual bool Equals(const Handler& other) const = 0;
    virtual bool IsAlive() const = 0;
    // The handler as one plain call when it is a bound member function (empty otherwise).
    virtual engine::detail::DirectCall Direct() const { return {}; }
    // Calls the handler with a copy of the record behind `evt`.
    virtual void Invoke(const void* evt) const = 0;
};

template <class T>
class HandlerOf final : public Handler {
public:
    explicit HandlerOf(engine::Action<T> a) : action_(std::move(a)) {}
    bool Equals(const Handler& other) const override {
        auto* o = dynamic_cast<const HandlerOf*>(&other);
        return o && o->action_ == action_;
    }
    bool IsAlive() const override { return action_.IsAlive(); }
    engine::detail::DirectCall Direct() const override { return action_.Direct(); }
    void Invoke(const void* evt) const override { action_(*static_cast<const T*>(evt)); }

private:
    engine::Action<T> action_;
};
}  // namespace event_bus_detail

class IEventBus : public ServiceInterface<IEventBus> {
public:
    template <std::derived_from<IEvent> T>
    void AddListener(engine::Action<T> handler) {
        if (!handler) return;
        AddListener(typeid(T), std::make_shared<event_bus_detail::HandlerOf<T>>(std::move(handler)));
    }
    template <std::derived_from<IEvent> T>
    void RemoveListener(const engine::Action<T>& handler) {
        if (!handler) return;
        event_bus_detail::HandlerOf<T> probe(handler);
        RemoveListener(typeid(T), probe);
    }
    // Delivers evt to the handlers of exactly T, in the order they were added. Throws
    // std::logic_error when T's handlers changed during the delivery (after the handler that
    // changed them returned); a throwing handler's exception passes through unchanged.
    template <std::derived_from<IEvent> T>
    void Raise(const T& evt) {
        Raise(typeid(T), static_cast<const void*>(&evt));
    }

protected:
    virtual void AddListener(const std::type_info& type, std::shared_ptr<event_bus_detail::Handler> handler) = 0;
    virtual void RemoveListener(const std::type_info& type, const event_bus_detail::Handler& handler) = 0;
    virtual void Raise(const std::type_info& type, const void* evt) = 0;
};

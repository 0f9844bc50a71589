#pragma once
// Callables with an identity, and multicast events.
//
// Identity: Action::Bind(obj, &C::Method) compares equal to any other binding of the same member
// function on the same object. A closure gets a fresh identity when it is wrapped; copies of that
// Action share it, so two separately created closures never compare equal.
// A binding whose target is an engine Object that has been destroyed is dead: invoking it does
// nothing, and Event skips it.
//
// Event<Args...>: Add allows duplicates, Remove takes out the last occurrence, Invoke walks a
// snapshot taken when it begins (so handlers may add or remove handlers safely). The list is shared
// copy-on-write: a raise holds it as it was, and a change during a raise copies it first, so a raise
// copies no handler.
// Connect adds a handler and returns a ScopedConnection (connection.h) that removes it again.
// Handlers are runtime state: a copy of an event starts empty (an instantiated copy of a component
// does not call its original's listeners), and copy-assigning events is not allowed; moving an
// event moves its handlers and its connections.
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/object.h"

namespace engine {

namespace detail {
inline uint64_t NextClosureId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

// A bound member function of one argument as a single plain call that takes the argument by
// address, for dispatchers that keep handlers of many argument types in one list (the event bus).
struct DirectCall {
    void (*call)(const void* target, const unsigned char* method, const void* arg) = nullptr;
    const void* target = nullptr;
    std::array<unsigned char, 16> method{};
    LifeWatch life;
    bool watchesObject = false;
    explicit operator bool() const { return call != nullptr; }
    bool IsAlive() const { return !watchesObject || life.alive(); }
    // Reads everything it needs before the handler runs, so the handler may move this record.
    void operator()(const void* arg) const { call(target, method.data(), arg); }
};
}  // namespace detail

template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    // Wraps a closure or function; a new identity.
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Action> &&
                                                std::is_invocable_v<F&, Args...>>>
    Action(F f) : fn_(std::move(f)), closureId_(detail::NextClosureId()) {}

    // Binds a member function to an object; equal to every other binding of the same pair.
    template <class C, class R>
    static Action Bind(C* obj, R (C::*method)(Args...)) {
        return MakeBinding<C>(obj, method);
    }
    template <class C, class R>
    static Action Bind(C* obj, R (C::*method)(Args...) const) {
        return MakeBinding<const C>(obj, method);
    }

    explicit operator bool() const { return call_ || fn_; }
    // False for a binding whose engine object is gone.
    bool IsAlive() const {
        if (!call_ && !fn_) return false;
        return !watchesObject_ || life_.alive();
    }
    const void* target() const { return target_; }
    // This binding as one plain call (empty for a closure, or with more than one argument).
    detail::DirectCall Direct() const {
        detail::DirectCall d;
        if (!direct_) return d;
        d.call = direct_;
        d.target = target_;
        d.method = method_;
        d.life = life_;
        d.watchesObject = watchesObject_;
        return d;
    }

    void operator()(Args... args) const {
        if (!IsAlive()) return;
        if (call_) call_(target_, method_.data(), std::forward<Args>(args)...);
        else fn_(std::forward<Args>(args)...);
    }

    bool operator==(const Action& o) const {
        if (!*this || !o) return !*this && !o;
        if (closureId_ || o.closureId_) return closureId_ == o.closureId_;
        return target_ == o.target_ && method_ == o.method_;
    }
    bool operator!=(const Action& o) const { return !(*this == o); }

private:
    // A binding keeps its object and member function as they are and calls them through a plain
    // function made for that pair of types: nothing is allocated and no std::function sits between.
    using Caller = void (*)(const void* target, const unsigned char* method, Args... args);
    template <class C, class M>
    static void CallMember(const void* target, const unsigned char* method, Args... args) {
        M m;
        std::memcpy(&m, method, sizeof m);
        (static_cast<C*>(const_cast<void*>(target))->*m)(std::forward<Args>(args)...);
    }
    template <class C, class M>
    static void CallMemberDirect(const void* target, const unsigned char* method, const void* arg) {
        using A0 = std::tuple_element_t<0, std::tuple<Args...>>;
        using Arg = std::remove_reference_t<A0>;
        M m;
        std::memcpy(&m, method, sizeof m);
        C* obj = static_cast<C*>(const_cast<void*>(target));
        Arg& value = *static_cast<Arg*>(const_cast<void*>(arg));
        if constexpr (std::is_rvalue_reference_v<A0>) (obj->*m)(std::move(value));
        else (obj->*m)(value);  // a copy for a parameter by value: the record stays as it was
    }
    template <class C, class M>
    static Action MakeBinding(C* obj, M method) {
        Action a;
        a.call_ = &CallMember<C, M>;
        if constexpr (sizeof...(Args) == 1) a.direct_ = &CallMemberDirect<C, M>;
        a.target_ = obj;
        static_assert(sizeof(method) <= sizeof(a.method_));
        std::memcpy(a.method_.data(), &method, sizeof(method));
        if constexpr (std::is_base_of_v<Object, std::remove_const_t<C>>) {
            a.life_ = detail::LifeWatch(static_cast<const Object*>(obj));
            a.watchesObject_ = true;
        }
        return a;
    }

    std::function<void(Args...)> fn_;  // a wrapped closure
    Caller call_ = nullptr;            // a bound member function
    void (*direct_)(const void*, const unsigned char*, const void*) = nullptr;  // the same, see Direct
    uint64_t closureId_ = 0;
    const void* target_ = nullptr;
    std::array<unsigned char, 16> method_{};
    detail::LifeWatch life_;
    bool watchesObject_ = false;
};

template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;
    Event(Event&& o) noexcept { TakeFrom(o); }
    Event& operator=(Event&& o) noexcept {
        if (this != &o) TakeFrom(o);
        return *this;
    }

    void Add(Action<Args...> a) {
        if (a) Mutable().push_back(std::move(a));
    }
    void Remove(const Action<Args...>& a) {
        if (!handlers_) return;
        for (size_t i = handlers_->size(); i-- > 0;)
            if ((*handlers_)[i] == a) {
                auto& list = Mutable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
    Event& operator+=(Action<Args...> a) { Add(std::move(a)); return *this; }
    Event& operator-=(const Action<Args...>& a) { Remove(a); return *this; }
    void Clear() { handlers_.reset(); }
    size_t Count() const { return handlers_ ? handlers_->size() : 0; }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) const {
        const std::shared_ptr<const List> snapshot = handlers_;
        if (!snapshot) return;
        for (auto& h : *snapshot)
            if (h.IsAlive()) h(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    // Adds the member function of obj (or the closure) and returns the connection that removes it
    // again; keep it as a member of the subscriber.
    template <class T, class C, class R>
    [[nodiscard]] ScopedConnection Connect(T* obj, R (C::*method)(Args...)) {
        return Connect(Action<Args...>::Bind(static_cast<C*>(obj), method));
    }
    template <class T, class C, class R>
    [[nodiscard]] ScopedConnection Connect(T* obj, R (C::*method)(Args...) const) {
        return Connect(Action<Args...>::Bind(static_cast<C*>(obj), method));
    }
    [[nodiscard]] ScopedConnection Connect(Action<Args...> a) {
        if (!a) return {};
        Add(a);
        if (!self_) self_ = std::make_shared<Event*>(this);
        std::weak_ptr<Event*> self = self_;
        return ScopedConnection(self_, [self, a = std::move(a)] {
            if (auto e = self.lock()) (*e)->Remove(a);
        });
    }

private:
    using List = std::vector<Action<Args...>>;
    // The list to change: a fresh copy while a raise still holds the current one.
    List& Mutable() {
        if (!handlers_) handlers_ = std::make_shared<List>();
        else if (handlers_.use_count() > 1) handlers_ = std::make_shared<List>(*handlers_);
        return *handlers_;
    }
    void TakeFrom(Event& o) {
        handlers_ = std::move(o.handlers_);
        o.handlers_.reset();
        self_ = std::move(o.self_);
        if (self_) *self_ = this;
    }

    std::shared_ptr<List> handlers_;
    // Where this event lives, for its connections; it dies with the event.
    std::shared_ptr<Event*> self_;
};

}  // namespace engine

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
// snapshot taken when it begins (so handlers may add or remove handlers safely).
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
        Action a;
        a.fn_ = [obj, method](Args... args) { (obj->*method)(std::forward<Args>(args)...); };
        a.target_ = obj;
        static_assert(sizeof(method) <= sizeof(a.method_));
        std::memcpy(a.method_.data(), &method, sizeof(method));
        if constexpr (std::is_base_of_v<Object, C>) {
            a.token_ = static_cast<Object*>(obj)->token();
            a.watchesObject_ = true;
        }
        return a;
    }

    template <class C, class R>
    static Action Bind(C* obj, R (C::*method)(Args...) const) {
        Action a;
        a.fn_ = [obj, method](Args... args) { (obj->*method)(std::forward<Args>(args)...); };
        a.target_ = obj;
        static_assert(sizeof(method) <= sizeof(a.method_));
        std::memcpy(a.method_.data(), &method, sizeof(method));
        if constexpr (std::is_base_of_v<Object, C>) {
            a.token_ = static_cast<const Object*>(obj)->token();
            a.watchesObject_ = true;
        }
        return a;
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    // False for a binding whose engine object is gone.
    bool IsAlive() const {
        if (!fn_) return false;
        if (!watchesObject_) return true;
        auto t = token_.lock();
        return t && *t;
    }
    const void* target() const { return target_; }

    void operator()(Args... args) const {
        if (IsAlive()) fn_(std::forward<Args>(args)...);
    }

    bool operator==(const Action& o) const {
        if (!fn_ || !o.fn_) return !fn_ && !o.fn_;
        if (closureId_ || o.closureId_) return closureId_ == o.closureId_;
        return target_ == o.target_ && method_ == o.method_;
    }
    bool operator!=(const Action& o) const { return !(*this == o); }

private:
    std::function<void(Args...)> fn_;
    uint64_t closureId_ = 0;
    const void* target_ = nullptr;
    std::array<unsigned char, 16> method_{};
    std::weak_ptr<bool> token_;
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
        if (a) handlers_.push_back(std::move(a));
    }
    void Remove(const Action<Args...>& a) {
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it)
            if (*it == a) {
                handlers_.erase(std::next(it).base());
                return;
            }
    }
    Event& operator+=(Action<Args...> a) { Add(std::move(a)); return *this; }
    Event& operator-=(const Action<Args...>& a) { Remove(a); return *this; }
    void Clear() { handlers_.clear(); }
    size_t Count() const { return handlers_.size(); }
    bool Empty() const { return handlers_.empty(); }

    void Invoke(Args... args) const {
        auto snapshot = handlers_;
        for (auto& h : snapshot)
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
    void TakeFrom(Event& o) {
        handlers_ = std::move(o.handlers_);
        o.handlers_.clear();
        self_ = std::move(o.self_);
        if (self_) *self_ = this;
    }

    std::vector<Action<Args...>> handlers_;
    // Where this event lives, for its connections; it dies with the event.
    std::shared_ptr<Event*> self_;
};

}  // namespace engine

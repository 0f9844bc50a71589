#pragma once
// ScopedConnection: a handler's subscription to an Event that undoes itself.
//
// Event::Connect(obj, &C::Method) (or Connect(closure)) adds the handler and returns a connection;
// the handler is removed again when the connection is reset, reassigned or destroyed, whichever
// comes first. Once the event itself is gone, resetting does nothing. Keep the connection as a
// member of the subscriber, so that its subscriptions end with it:
//
//     _drop = tool->OnDrop.Connect(this, &BrushStep::OnDrop);   // ... _drop.Reset() when done
//
// A connection is runtime state: a copy of one is empty (an instantiated copy of a component does
// not share its original's subscriptions); moving one hands the subscription over.
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class ScopedConnection {
public:
    ScopedConnection() = default;
    // `alive` watches the event; `remove` takes the handler out of it.
    ScopedConnection(std::weak_ptr<void> alive, std::function<void()> remove)
        : alive_(std::move(alive)), remove_(std::move(remove)) {}
    ~ScopedConnection() { Reset(); }

    ScopedConnection(const ScopedConnection&) {}
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ScopedConnection(ScopedConnection&& o) noexcept
        : alive_(std::move(o.alive_)), remove_(std::exchange(o.remove_, nullptr)) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            Reset();
            alive_ = std::move(o.alive_);
            remove_ = std::exchange(o.remove_, nullptr);
        }
        return *this;
    }

    // Removes the handler (when the event still exists); the connection is empty afterwards.
    void Reset() {
        std::function<void()> remove = std::exchange(remove_, nullptr);
        if (remove && !alive_.expired()) remove();
        alive_.reset();
    }
    // Whether it holds a subscription to an event that still exists.
    bool IsConnected() const { return remove_ && !alive_.expired(); }
    explicit operator bool() const { return IsConnected(); }

private:
    std::weak_ptr<void> alive_;
    std::function<void()> remove_;
};

}  // namespace engine

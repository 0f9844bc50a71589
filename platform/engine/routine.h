#pragma once
// Timed routines hosted by a component (C++20 coroutines resumed by the frame loop).
//
//   Routine Blink(Renderer& r) { while (true) { co_await WaitForSeconds{0.5f}; r.Toggle(); } }
//   StartCoroutine(*this, Blink(renderer));
//
// Rules:
//   - The first segment runs inside StartCoroutine, up to the first co_await.
//   - A wait begun in frame N is first tested in frame N+1. Routines resume in the routine pass
//     (after Update); WaitForEndOfFrame resumes in the end-of-frame phase of the frame in which it
//     was begun (of the next frame when begun in that phase itself, or between frames).
//   - Seconds are counted in double with a 1e-6 tolerance, so 1 s at dt = 1/60 is exactly 60 frames.
//   - `co_await otherRoutine;` runs a nested routine (its first segment at once) to its end; the
//     outer one goes on in the same frame when it ends. An exception from the nested routine comes
//     out of that co_await.
//   - A routine stops for good when its host's object is deactivated (in the hierarchy) or
//     destroyed, or the host component is destroyed. Disabling only the host does not stop it.
//   - Starting one on a host whose object is inactive logs
//       "Coroutine couldn't be started because the game object '<name>' is inactive!"
//     and the routine never runs (the handle is empty).
//   - An exception that leaves a routine ends it and is logged as one error line
//       "Exception in <host TypeFullName>.Coroutine on '<object name>': <what>".
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

#include "platform/engine/object.h"

namespace engine {

// Compiler note (g++ 12): inside a co_await expression, a brace-initialised aggregate temporary
// whose members have destructors, or a lambda that captures such values by copy, is destroyed
// twice. The waits below have constructors for that reason; capture by reference (or `this`) in
// predicates written inline, or build the lambda in a local first:
//   auto ready = [name]{ return Check(name); };  co_await WaitUntil(ready);
struct NextFrame {};                                    // resume next frame
struct WaitForSeconds { float seconds; };               // game time
struct WaitForSecondsRealtime { float seconds; };       // real time
struct WaitUntil {                                      // tested once per frame
    WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
struct WaitWhile {
    WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
struct WaitForEndOfFrame {};                            // resumes in the end-of-frame phase

class Routine;

namespace detail {
enum class RoutineWaitKind { None, NextFrame, Seconds, SecondsRealtime, Until, While, EndOfFrame, Child };
struct RoutineWait {
    RoutineWaitKind kind = RoutineWaitKind::None;
    double seconds = 0;
    double start = 0;      // game or real time when the wait began
    int64_t frame = 0;     // frame in which the wait began
    int phase = 0;         // frame phase in which the wait began
    std::function<bool()> predicate;
};
struct RoutinePromise;
using RoutineHandleT = std::coroutine_handle<RoutinePromise>;
// Stamps the wait with the world's frame, phase and clock (defined in routine.cpp).
void BeginRoutineWait(World* world, RoutineWait& wait);

struct RoutinePromise {
    World* world = nullptr;
    RoutineWait wait;
    RoutineHandleT child;                // nested routine waiting to be started by the runner
    std::exception_ptr exception;        // escaped from this routine's body
    std::exception_ptr childException;   // from a nested routine, rethrown at its co_await

    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }
    ~RoutinePromise() {
        if (child) child.destroy();
    }

    struct WaitAwaiter {
        RoutinePromise* p;
        RoutineWait w;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) {
            p->wait = std::move(w);
            BeginRoutineWait(p->world, p->wait);
        }
        void await_resume() const noexcept {}
    };
    struct ChildAwaiter {
        RoutinePromise* p;
        RoutineHandleT c;
        bool await_ready() const noexcept { return !c; }
        void await_suspend(std::coroutine_handle<>) noexcept {
            p->child = c;
            p->wait = RoutineWait{};
            p->wait.kind = RoutineWaitKind::Child;
        }
        void await_resume() {
            if (p->childException) {
                auto e = p->childException;
                p->childException = nullptr;
                std::rethrow_exception(e);
            }
        }
    };

    WaitAwaiter await_transform(NextFrame) { return {this, Make(RoutineWaitKind::NextFrame)}; }
    WaitAwaiter await_transform(WaitForSeconds w) {
        auto r = Make(RoutineWaitKind::Seconds);
        r.seconds = w.seconds;
        return {this, std::move(r)};
    }
    WaitAwaiter await_transform(WaitForSecondsRealtime w) {
        auto r = Make(RoutineWaitKind::SecondsRealtime);
        r.seconds = w.seconds;
        return {this, std::move(r)};
    }
    WaitAwaiter await_transform(WaitUntil w) {
        auto r = Make(RoutineWaitKind::Until);
        r.predicate = std::move(w.predicate);
        return {this, std::move(r)};
    }
    WaitAwaiter await_transform(WaitWhile w) {
        auto r = Make(RoutineWaitKind::While);
        r.predicate = std::move(w.predicate);
        return {this, std::move(r)};
    }
    WaitAwaiter await_transform(WaitForEndOfFrame) { return {this, Make(RoutineWaitKind::EndOfFrame)}; }
    ChildAwaiter await_transform(Routine&& r);
    ChildAwaiter await_transform(Routine& r);

private:
    static RoutineWait Make(RoutineWaitKind k) {
        RoutineWait w;
        w.kind = k;
        return w;
    }
};
}  // namespace detail

// The return type of a routine. Owns the coroutine until StartCoroutine (or a co_await) takes it.
class Routine {
public:
    using promise_type = detail::RoutinePromise;
    Routine() = default;
    explicit Routine(detail::RoutineHandleT h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    explicit operator bool() const { return static_cast<bool>(h_); }
    detail::RoutineHandleT Release() {
        auto h = h_;
        h_ = {};
        return h;
    }

private:
    detail::RoutineHandleT h_;
};

inline Routine detail::RoutinePromise::get_return_object() noexcept {
    return Routine(RoutineHandleT::from_promise(*this));
}
inline detail::RoutinePromise::ChildAwaiter detail::RoutinePromise::await_transform(Routine&& r) {
    return {this, r.Release()};
}
inline detail::RoutinePromise::ChildAwaiter detail::RoutinePromise::await_transform(Routine& r) {
    return {this, r.Release()};
}

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

RoutineHandle StartCoroutine(Component& host, Routine routine);
void StopCoroutine(Component& host, RoutineHandle h);
void StopAllCoroutines(Component& host);
// Whether the routine of this handle is still running (started and neither ended nor stopped).
bool IsCoroutineRunning(const World& world, RoutineHandle h);

}  // namespace engine

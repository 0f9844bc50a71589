#pragma once
// Asynchronous tasks: move-only C++20 coroutines resumed by the frame loop.
//
//   Task<> Load(CancellationToken ct) { co_await Tasks::Delay(1.0f, false, ct); ... }
//   Load(GetCancellationTokenOnDestroy(*this)).Forget();
//
// Rules:
//   - A task starts when called and runs inside the caller up to its first wait. It belongs to the
//     World that was current when it was called, and resumes in that world's task pass (after
//     the routine pass).
//   - A wait begun in frame N is first tested in frame N+1 (Yield and DelayFrame(1) resume in N+1).
//     Seconds are counted in double with a 1e-6 tolerance (1 s at dt = 1/60 is exactly 60 frames).
//   - A cancelled token makes the pending await throw OperationCanceled when the task is next
//     resumed, at the next task pass. GetCancellationTokenOnDestroy is cancelled when the object
//     is destroyed, never on deactivation.
//   - Forget() detaches: an OperationCanceled ends it silently, any other exception is logged as
//     one error line "[Task] <what>".
//   - Destroying a Task that is still suspended destroys its frame (and every task it awaits).
//   - `co_await task` waits for another task and gives its result (or rethrows its exception).
// Compiler note (g++ 12): inside a co_await expression, a brace-initialised aggregate temporary
// whose members have destructors, or a lambda that captures such values by copy, is destroyed
// twice (a crash under ASan). Capture by reference or `this` in inline predicates, or bind the
// value to a local first:  auto ready = [id]{ return Done(id); };  co_await Tasks::WaitUntil(ready);
#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/world.h"

namespace engine {

struct OperationCanceled : std::exception {
    const char* what() const noexcept override { return "The operation was canceled."; }
};

namespace detail {
struct CancellationState {
    std::atomic<bool> cancelled{false};
    std::vector<std::shared_ptr<CancellationState>> links;  // cancelled when any of these is
    bool IsCancelled() const {
        if (cancelled.load()) return true;
        for (auto& l : links)
            if (l && l->IsCancelled()) return true;
        return false;
    }
};
}  // namespace detail

// Copyable; a default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancellationRequested() const { return state_ && state_->IsCancelled(); }
    bool CanBeCanceled() const { return static_cast<bool>(state_); }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceled{};
    }
    static CancellationToken None() { return {}; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::CancellationState> state_;
};

// Copies share one cancellation state.
class CancellationTokenSource {
public:
    CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}
    CancellationToken Token() const { return CancellationToken(state_); }
    void Cancel() { state_->cancelled = true; }
    bool IsCancellationRequested() const { return state_->IsCancelled(); }
    void Dispose() {}
    // A source that is also cancelled when any of the given tokens is.
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& a,
                                                           const CancellationToken& b = {}) {
        CancellationTokenSource s;
        if (a.state_) s.state_->links.push_back(a.state_);
        if (b.state_) s.state_->links.push_back(b.state_);
        return s;
    }

private:
    std::shared_ptr<detail::CancellationState> state_;
};

// Cancelled when the object (or the component's object) is destroyed. A token for an object that
// is already gone is cancelled.
CancellationToken GetCancellationTokenOnDestroy(const GameObject& go);
CancellationToken GetCancellationTokenOnDestroy(const Component& c);

namespace detail {
class TaskScheduler;

// One pending await of a task, tested by the task pass.
struct TaskWait {
    enum class Kind { Frames, Seconds, SecondsRealtime, Until, While, Operation, External };
    Kind kind = Kind::Frames;
    std::coroutine_handle<> handle;
    int64_t startFrame = 0;
    int64_t frames = 1;
    double start = 0;
    double seconds = 0;
    std::function<bool()> predicate;
    AsyncOperation* operation = nullptr;
    CancellationToken ct;
    bool pending = true;  // false once resumed or abandoned
    bool canceled = false;
    std::exception_ptr error;
};

std::weak_ptr<TaskScheduler> CurrentTaskScheduler();
// Stamps and registers the wait; false when the scheduler's world is gone.
bool ScheduleWait(const std::weak_ptr<TaskScheduler>& s, const std::shared_ptr<TaskWait>& w);
bool RegisterDetached(const std::weak_ptr<TaskScheduler>& s, std::coroutine_handle<> h);
void UnregisterDetached(const std::weak_ptr<TaskScheduler>& s, std::coroutine_handle<> h) noexcept;
// Logs "[Task] <what>" unless the exception is an OperationCanceled.
void ReportDetachedFailure(std::exception_ptr e) noexcept;

template <class P>
concept HasTaskScheduler = requires(P& p) { p.scheduler; };
template <class P>
std::weak_ptr<TaskScheduler> SchedulerOf(std::coroutine_handle<P> h) {
    if constexpr (HasTaskScheduler<P>) return h.promise().scheduler;
    else return CurrentTaskScheduler();
}

// The awaitable of every frame-loop wait.
class WaitAwaiter {
public:
    explicit WaitAwaiter(std::shared_ptr<TaskWait> w) : w_(std::move(w)) {}
    WaitAwaiter(WaitAwaiter&& o) noexcept : w_(std::move(o.w_)) {}
    WaitAwaiter(const WaitAwaiter&) = delete;
    WaitAwaiter& operator=(const WaitAwaiter&) = delete;
    ~WaitAwaiter() {
        if (w_) w_->pending = false;
    }
    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
        w_->handle = h;
        if (ScheduleWait(SchedulerOf(h), w_)) return true;
        w_->pending = false;
        w_->error = std::make_exception_ptr(std::logic_error("no World to run the task on"));
        return false;
    }
    void await_resume() {
        w_->pending = false;
        if (w_->canceled) throw OperationCanceled{};
        if (w_->error) std::rethrow_exception(w_->error);
    }

private:
    std::shared_ptr<TaskWait> w_;
};

struct TaskPromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr exception;
    bool detached = false;
    std::weak_ptr<TaskScheduler> scheduler = CurrentTaskScheduler();

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { exception = std::current_exception(); }
};

template <class P>
struct TaskFinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
        auto& p = h.promise();
        if (p.continuation) return p.continuation;
        if (p.detached) {
            auto ex = p.exception;
            UnregisterDetached(p.scheduler, h);
            h.destroy();
            if (ex) ReportDetachedFailure(ex);
        }
        return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

template <class T = void>
class Task;

namespace detail {
template <class T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    TaskFinalAwaiter<TaskPromise> final_suspend() noexcept { return {}; }
    template <class U>
    void return_value(U&& v) { value.emplace(std::forward<U>(v)); }
};
template <>
struct TaskPromise<void> : TaskPromiseBase {
    Task<void> get_return_object() noexcept;
    TaskFinalAwaiter<TaskPromise> final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
};
}  // namespace detail

template <class T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : h_(h) {}
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool IsValid() const { return static_cast<bool>(h_); }
    bool IsCompleted() const { return h_ && h_.done(); }
    bool IsFaulted() const { return IsCompleted() && h_.promise().exception; }
    bool IsCanceled() const {
        if (!IsFaulted()) return false;
        try {
            std::rethrow_exception(h_.promise().exception);
        } catch (const OperationCanceled&) {
            return true;
        } catch (...) {
        }
        return false;
    }
    // The result of a completed task (rethrows its exception). Throws std::logic_error when the
    // task has not completed.
    T Result() {
        if (!IsCompleted()) throw std::logic_error("Task is not completed");
        return Take(h_);
    }
    // Detaches the task: it runs to its end on its own (see the rules above).
    void Forget() {
        if (!h_) return;
        Handle h = std::exchange(h_, {});
        if (h.done()) {
            auto ex = h.promise().exception;
            h.destroy();
            if (ex) detail::ReportDetachedFailure(ex);
            return;
        }
        h.promise().detached = true;
        if (!detail::RegisterDetached(h.promise().scheduler, h)) h.destroy();  // its world is gone
    }

    struct Awaiter {
        Handle h;
        bool await_ready() const noexcept { return !h || h.done(); }
        void await_suspend(std::coroutine_handle<> c) noexcept { h.promise().continuation = c; }
        T await_resume() {
            if (!h) throw std::logic_error("awaiting an empty Task");
            return Take(h);
        }
    };
    Awaiter operator co_await() const& noexcept { return Awaiter{h_}; }
    Awaiter operator co_await() const&& noexcept { return Awaiter{h_}; }

private:
    void Reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    static T Take(Handle h) {
        auto& p = h.promise();
        if (p.exception) std::rethrow_exception(p.exception);
        if constexpr (!std::is_void_v<T>) {
            if constexpr (std::is_copy_constructible_v<T>) return *p.value;
            else return std::move(*p.value);
        }
    }
    Handle h_;
};

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}
}  // namespace detail

namespace Tasks {
// Next frame.
detail::WaitAwaiter Yield(CancellationToken ct = {});
// `frames` frames later (at least one).
detail::WaitAwaiter DelayFrame(int frames, CancellationToken ct = {});
// Seconds of game time (real time with ignoreTimeScale).
detail::WaitAwaiter Delay(float seconds, bool ignoreTimeScale = false, CancellationToken ct = {});
// Until the predicate holds (tested once per frame, first in the next frame).
detail::WaitAwaiter WaitUntil(std::function<bool()> pred, CancellationToken ct = {});
detail::WaitAwaiter WaitWhile(std::function<bool()> pred, CancellationToken ct = {});
// Until the operation is done (a null operation counts as done).
detail::WaitAwaiter WaitForOperation(AsyncOperation* op, CancellationToken ct = {});
// Instantiates by asset reference (World::InstantiateAsync); nullptr on failure. When the awaiting
// task is cancelled first, the instance that arrives later is destroyed.
Task<GameObject*> InstantiateAsync(const AssetReference& ref, Transform* parent, CancellationToken ct = {});
// A task that has already completed.
Task<> CompletedTask();
// Completes when every task has completed; rethrows the first failure after all ended.
Task<> WhenAll(std::vector<Task<>> tasks);
}  // namespace Tasks

}  // namespace engine

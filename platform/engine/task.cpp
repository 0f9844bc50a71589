/*
 * Suspends coroutines on per-world waits and resumes them once a frame. The awaitables built by
 * the Tasks functions carry a TaskWait; on suspension ScheduleWait stamps it with the world's
 * frame and clock and lists it, and RunTaskPass later tests it and resumes the coroutine.
 * Scheduler and awaiter share each wait, so its pending flag tells the pass when the awaiter has
 * gone. Detached coroutines are also listed by handle, so shutdown can destroy those still
 * suspended.
 */
#include "platform/engine/task.h"

#include <algorithm>

#include "platform/engine/world_internal.h"

namespace engine {
namespace detail {

namespace {
// Subtracted from the requested seconds, so a clock that has summed to 0.9999995 already satisfies
// a wait of 1 s.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

// Promises and awaiters hold the scheduler weakly, so a failed lock tells them that its world has
// gone.
class TaskScheduler {
public:
    explicit TaskScheduler(World& w) : world(&w) {}
    World* world;
    std::vector<std::shared_ptr<TaskWait>> waits;
    std::vector<std::coroutine_handle<>> detached;
    // Set before anything is torn down, so destructors that run during shutdown cannot add waits
    // or detached tasks.
    bool shutDown = false;
};

std::shared_ptr<TaskScheduler> CreateTaskScheduler(World& w) { return std::make_shared<TaskScheduler>(w); }

std::weak_ptr<TaskScheduler> CurrentTaskScheduler() {
    World* w = World::CurrentOrNull();
    if (!w) return {};
    return w->internal().tasks;
}

bool ScheduleWait(const std::weak_ptr<TaskScheduler>& s, const std::shared_ptr<TaskWait>& w) {
    auto sp = s.lock();
    if (!sp || sp->shutDown) return false;
    World& world = *sp->world;
    w->startFrame = world.frameCount();
    // Only SecondsRealtime reads the unscaled clock; RunTaskPass must compare against the same
    // clock that was stamped here.
    w->start = w->kind == TaskWait::Kind::SecondsRealtime ? world.unscaledTime() : world.time();
    sp->waits.push_back(w);
    return true;
}

bool RegisterDetached(const std::weak_ptr<TaskScheduler>& s, std::coroutine_handle<> h) {
    auto sp = s.lock();
    if (!sp || sp->shutDown) return false;
    sp->detached.push_back(h);
    return true;
}

// The final awaiter calls this just before the frame is destroyed; a handle left in the list would
// be destroyed again at shutdown.
void UnregisterDetached(const std::weak_ptr<TaskScheduler>& s, std::coroutine_handle<> h) noexcept {
    auto sp = s.lock();
    if (!sp) return;
    auto& d = sp->detached;
    auto it = std::find(d.begin(), d.end(), h);
    if (it != d.end()) d.erase(it);
}

void ReportDetachedFailure(std::exception_ptr e) noexcept {
    try {
        try {
            std::rethrow_exception(e);
        } catch (const OperationCanceled&) {
        } catch (const std::exception& x) {
            Debug::LogError(std::string("[Task] ") + x.what());
        } catch (...) {
            Debug::LogError("[Task] unknown exception");
        }
    } catch (...) {
        // Logging itself failed; nothing more can be done here.
    }
}

void RunTaskPass(TaskScheduler& s) {
    World& w = *s.world;
    DepthGuard guard(w);
    const int64_t frame = w.frameCount();
    // A resumed coroutine may add waits and reallocate s.waits, so the loop walks a copy. The copy
    // also keeps each wait alive if its awaiter is destroyed meanwhile.
    auto snapshot = s.waits;
    for (auto& wt : snapshot) {
        // An earlier resume in this pass may have destroyed this wait's coroutine; pending is then
        // false and the handle must not be touched.
        if (!wt->pending || wt->startFrame >= frame) continue;
        bool ready = false;
        // Cancellation is tested first, so a wait that is both due and cancelled throws. It is
        // also the one way this pass wakes an External wait.
        if (wt->ct.IsCancellationRequested()) {
            wt->canceled = true;
            ready = true;
        } else {
            try {
                switch (wt->kind) {
                    // A wait begun in frame 10 with frames = 3 first passes in frame 13.
                    case TaskWait::Kind::Frames: ready = frame - wt->startFrame >= wt->frames; break;
                    case TaskWait::Kind::Seconds: ready = w.time() - wt->start >= wt->seconds - kTimeTolerance; break;
                    case TaskWait::Kind::SecondsRealtime:
                        ready = w.unscaledTime() - wt->start >= wt->seconds - kTimeTolerance;
                        break;
                    case TaskWait::Kind::Until: ready = !wt->predicate || wt->predicate(); break;
                    case TaskWait::Kind::While: ready = !wt->predicate || !wt->predicate(); break;
                    case TaskWait::Kind::Operation: ready = !wt->operation || wt->operation->isDone(); break;
                    case TaskWait::Kind::External: ready = false; break;
                }
            } catch (...) {
                // A throwing predicate does not break the pass: await_resume rethrows the
                // exception inside the waiting task.
                wt->error = std::current_exception();
                ready = true;
            }
        }
        // The predicate is caller code and may have destroyed the waiting task, so pending is
        // tested again before the handle is used.
        if (!ready || !wt->pending) continue;
        // Cleared before resuming, because the coroutine may run to its end and free its frame;
        // the sweep below drops waits by this flag.
        wt->pending = false;
        wt->handle.resume();
    }
    auto& v = s.waits;
    v.erase(std::remove_if(v.begin(), v.end(), [](const std::shared_ptr<TaskWait>& x) { return !x->pending; }),
            v.end());
}

void ShutdownTaskScheduler(TaskScheduler& s) {
    s.shutDown = true;
    // Detached tasks belong to nobody else: their frames go with the world (and, through their
    // locals, every task they await).
    while (!s.detached.empty()) {
        // Popped before it is destroyed, so the list never holds a dead handle while the frame's
        // destructors run.
        auto h = s.detached.back();
        s.detached.pop_back();
        h.destroy();
    }
    s.waits.clear();
}

namespace {
std::shared_ptr<TaskWait> MakeWait(TaskWait::Kind k, CancellationToken ct) {
    auto w = std::make_shared<TaskWait>();
    w->kind = k;
    w->ct = std::move(ct);
    return w;
}

// Instantiation by asset reference, resumed by the world's callback.
struct InstantiateAwaiter {
    AssetReference ref;
    Transform* parent;
    CancellationToken ct;
    std::shared_ptr<TaskWait> w = MakeWait(TaskWait::Kind::External, {});
    // Shared with the callback, which may run after this awaiter and its coroutine frame are gone.
    std::shared_ptr<GameObject*> result = std::make_shared<GameObject*>(nullptr);

    InstantiateAwaiter(AssetReference r, Transform* p, CancellationToken c)
        : ref(std::move(r)), parent(p), ct(std::move(c)) {}
    InstantiateAwaiter(const InstantiateAwaiter&) = delete;
    ~InstantiateAwaiter() { w->pending = false; }

    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
        w->ct = ct;
        w->handle = h;
        auto sched = SchedulerOf(h);
        if (!ScheduleWait(sched, w)) {
            w->pending = false;
            w->error = std::make_exception_ptr(std::logic_error("no World to run the task on"));
            // Returning false continues the coroutine at once, and await_resume then throws the
            // stored error.
            return false;
        }
        World& world = *sched.lock()->world;
        // The callback captures these copies and not this, since the awaiter may be destroyed
        // before the instance arrives.
        auto wait = w;
        auto slot = result;
        world.InstantiateAsync(ref, parent, [wait, slot](GameObject* go) {
            if (wait->pending) {
                *slot = go;
                wait->pending = false;
                wait->handle.resume();
            } else if (go) {
                Destroy(go);  // nobody waits for it any more
            }
        });
        return true;
    }
    GameObject* await_resume() {
        w->pending = false;
        if (w->canceled) throw OperationCanceled{};
        if (w->error) std::rethrow_exception(w->error);
        return *result;
    }
};
}  // namespace

}  // namespace detail

CancellationToken GetCancellationTokenOnDestroy(const GameObject& go) {
    if (!go.IsAlive() || detail::EngineCore::IsDestroying(go)) {
        // The token shares the cancelled state, so it stays cancelled after this temporary source
        // is gone.
        CancellationTokenSource s;
        s.Cancel();
        return s.Token();
    }
    auto& sources = go.world().internal().destroySources;
    // The first request creates the object's source; later requests get tokens of the same one.
    return sources[&go].Token();
}

CancellationToken GetCancellationTokenOnDestroy(const Component& c) {
    if (!c.IsAlive()) {
        CancellationTokenSource s;
        s.Cancel();
        return s.Token();
    }
    return GetCancellationTokenOnDestroy(c.gameObject());
}

namespace Tasks {

detail::WaitAwaiter Yield(CancellationToken ct) { return DelayFrame(1, std::move(ct)); }

detail::WaitAwaiter DelayFrame(int frames, CancellationToken ct) {
    auto w = detail::MakeWait(detail::TaskWait::Kind::Frames, std::move(ct));
    w->frames = std::max(1, frames);
    return detail::WaitAwaiter(std::move(w));
}

detail::WaitAwaiter Delay(float seconds, bool ignoreTimeScale, CancellationToken ct) {
    auto w = detail::MakeWait(ignoreTimeScale ? detail::TaskWait::Kind::SecondsRealtime : detail::TaskWait::Kind::Seconds,
                              std::move(ct));
    w->seconds = seconds;
    return detail::WaitAwaiter(std::move(w));
}

detail::WaitAwaiter WaitUntil(std::function<bool()> pred, CancellationToken ct) {
    auto w = detail::MakeWait(detail::TaskWait::Kind::Until, std::move(ct));
    w->predicate = std::move(pred);
    return detail::WaitAwaiter(std::move(w));
}

detail::WaitAwaiter WaitWhile(std::function<bool()> pred, CancellationToken ct) {
    auto w = detail::MakeWait(detail::TaskWait::Kind::While, std::move(ct));
    w->predicate = std::move(pred);
    return detail::WaitAwaiter(std::move(w));
}

detail::WaitAwaiter WaitForOperation(AsyncOperation* op, CancellationToken ct) {
    auto w = detail::MakeWait(detail::TaskWait::Kind::Operation, std::move(ct));
    w->operation = op;
    return detail::WaitAwaiter(std::move(w));
}

Task<GameObject*> InstantiateAsync(const AssetReference& ref, Transform* parent, CancellationToken ct) {
    AssetReference key = ref;  // copied before the first suspension
    co_return co_await detail::InstantiateAwaiter(std::move(key), parent, std::move(ct));
}

Task<> CompletedTask() { co_return; }

// The tasks are already running, so awaiting them in turn takes as long as the slowest, not the
// sum. The vector lives in this frame, so destroying the WhenAll task destroys the unfinished
// ones.
Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr first;
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            // First means first in vector order, not in time; the later failures are dropped.
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace Tasks
}  // namespace engine

/*
 * Keeps one entry per started routine in the world's list and resumes it from the frame loop. An
 * entry's stack holds the routine at the bottom and its nested routines above it, and only the top
 * frame is resumed. StartCoroutine adds an entry and drives it to its first wait; each later pass
 * asks Ready about the top frame's wait and drives the entry when it has elapsed. Stopping sets a
 * flag first, and Compact erases flagged entries once no pass is walking the list.
 */
#include "platform/engine/routine.h"

#include <algorithm>

#include "platform/engine/world_internal.h"

namespace engine {
namespace detail {

namespace {
constexpr double kTimeTolerance = 1e-6;

// Innermost first. Each handle leaves the stack before it is destroyed, so destructors run by
// destroy() can't reach it there again.
void DestroyFrames(RoutineEntry& e) {
    while (!e.stack.empty()) {
        RoutineHandleT h = e.stack.back();
        e.stack.pop_back();
        h.destroy();
    }
}

// A routine can stop itself while it executes, when its frames can't be destroyed yet. Then only
// the flag is set, and Drive frees the frames after resume() returns.
void StopEntry(RoutineEntry& e) {
    if (e.stopped) return;
    e.stopped = true;
    if (!e.running) DestroyFrames(e);
}

bool HostLive(const RoutineEntry& e) { return e.hostLife.alive(); }

void Compact(World& w) {
    auto& rs = w.internal().routines;
    // A pass walks the list by index, so erasing during it would shift entries and skip some.
    if (rs.passDepth != 0) return;
    auto& v = rs.entries;
    v.erase(std::remove_if(v.begin(), v.end(),
                           [](const std::unique_ptr<RoutineEntry>& e) { return e->stopped && !e->running; }),
            v.end());
}

// Runs the routine's innermost frame until it waits; nested routines start at once and their
// parent goes on as soon as they end.
void Drive(World& w, RoutineEntry& e) {
    DepthGuard guard(w);
    e.running = true;
    while (!e.stopped && !e.stack.empty()) {
        RoutineHandleT h = e.stack.back();
        h.resume();
        if (e.stopped) break;
        auto& p = h.promise();
        if (h.done()) {
            // The promise lives inside the frame, so the exception is copied out before destroy().
            std::exception_ptr ex = p.exception;
            h.destroy();
            e.stack.pop_back();
            if (e.stack.empty()) {
                if (ex && HostLive(e)) EngineCore::ReportException(*e.host, "Coroutine", ex);
                break;
            }
            auto& parent = e.stack.back().promise();
            // Null after a normal end; otherwise the parent's co_await rethrows it when the loop
            // resumes the parent.
            parent.childException = ex;
            parent.wait = RoutineWait{};
            continue;
        }
        if (p.child) {
            RoutineHandleT c = p.child;
            // The promise's destructor destroys a child it still holds; from here the stack owns
            // it. With A awaiting B, the stack goes from [A] to [A, B], and back to [A] when B
            // ends.
            p.child = {};
            c.promise().world = p.world;
            e.stack.push_back(c);
            continue;
        }
        break;
    }
    e.running = false;
    if (e.stopped || e.stack.empty()) {
        e.stopped = true;
        DestroyFrames(e);
    }
}

bool Ready(World& w, RoutineEntry& e, bool endOfFrame) {
    RoutineWait& wait = e.stack.back().promise().wait;
    const int64_t frame = w.frameCount();
    if (wait.kind == RoutineWaitKind::Child) return false;
    if (wait.kind == RoutineWaitKind::EndOfFrame) {
        if (!endOfFrame) return false;
        // A wait begun in frame 7 before the end-of-frame phase resumes in frame 7; one begun in
        // that phase resumes in frame 8.
        return wait.frame < frame ||
               (wait.frame == frame && wait.phase < static_cast<int>(StepPhase::EndOfFrame));
    }
    if (endOfFrame || wait.frame >= frame) return false;
    switch (wait.kind) {
        case RoutineWaitKind::Seconds: return w.time() - wait.start >= wait.seconds - kTimeTolerance;
        case RoutineWaitKind::SecondsRealtime: return w.unscaledTime() - wait.start >= wait.seconds - kTimeTolerance;
        // A missing predicate counts as satisfied, here and for While, so the routine can't hang
        // on it.
        case RoutineWaitKind::Until: return !wait.predicate || wait.predicate();
        case RoutineWaitKind::While: return !wait.predicate || !wait.predicate();
        default: return true;
    }
}

RoutineEntry* FindEntry(World& w, uint64_t id) {
    for (auto& e : w.internal().routines.entries)
        if (e->id == id) return e.get();
    return nullptr;
}

}  // namespace

RoutineEntry::~RoutineEntry() { DestroyFrames(*this); }

void BeginRoutineWait(World* world, RoutineWait& wait) {
    if (!world) world = World::CurrentOrNull();
    if (!world) return;
    wait.frame = world->frameCount();
    wait.phase = static_cast<int>(world->internal().phase);
    // Must be the same clock that Ready compares against for this kind.
    wait.start = wait.kind == RoutineWaitKind::SecondsRealtime ? world->unscaledTime() : world->time();
}

void StopRoutinesWhere(World& w, const std::function<bool(const RoutineEntry&)>& pred) {
    auto& entries = w.internal().routines.entries;
    for (size_t i = 0; i < entries.size(); ++i) {
        RoutineEntry& e = *entries[i];
        if (e.stopped) continue;
        // The liveness test comes first, so pred may dereference e.host.
        if (!HostLive(e) || pred(e)) StopEntry(e);
    }
    Compact(w);
}

void StopRoutinesOfInactiveHosts(World& w) {
    StopRoutinesWhere(w, [](const RoutineEntry& e) { return !e.host->gameObject().activeInHierarchy(); });
}

void RunRoutinePass(World& w, bool endOfFrame) {
    auto& rs = w.internal().routines;
    DepthGuard guard(w);
    ++rs.passDepth;
    // Routines started during the pass are appended beyond n; they have already run their first
    // segment and are first tested in the next pass.
    const size_t n = rs.entries.size();
    for (size_t i = 0; i < n && i < rs.entries.size(); ++i) {
        RoutineEntry& e = *rs.entries[i];
        // A running entry is already on the call stack, and resuming it again would be undefined.
        if (e.stopped || e.running || e.stack.empty()) continue;
        if (!HostLive(e) || !e.host->gameObject().activeInHierarchy()) {
            StopEntry(e);
            continue;
        }
        bool ready = false;
        // Predicates run here, outside the coroutine, so its body can't catch what they throw; the
        // routine is reported and stopped instead.
        try {
            ready = Ready(w, e, endOfFrame);
        } catch (...) {
            EngineCore::ReportException(*e.host, "Coroutine", std::current_exception());
            StopEntry(e);
            continue;
        }
        if (ready) Drive(w, e);
    }
    --rs.passDepth;
    Compact(w);
}

void ShutdownRoutines(World& w) {
    auto& rs = w.internal().routines;
    for (auto& e : rs.entries) {
        // Flagged before its frames go, so a stop requested by a destructor returns at once.
        e->stopped = true;
        DestroyFrames(*e);
    }
    rs.entries.clear();
}

}  // namespace detail

RoutineHandle StartCoroutine(Component& host, Routine routine) {
    if (!routine || !host.IsAlive()) return {};
    GameObject& g = host.gameObject();
    if (!g.activeInHierarchy() || detail::EngineCore::IsDestroying(g) || detail::EngineCore::IsDestroying(host)) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + g.name() + "' is inactive!");
        return {};
    }
    World& w = g.world();
    auto& rs = w.internal().routines;
    auto e = std::make_unique<detail::RoutineEntry>();
    e->id = rs.nextId++;
    e->host = &host;
    e->hostLife = detail::LifeWatch(&host);
    detail::RoutineHandleT h = routine.Release();
    h.promise().world = &w;
    e->stack.push_back(h);
    // Growth of the list moves the unique_ptr, not the entry, so this pointer survives routines
    // started inside the first segment.
    detail::RoutineEntry* raw = e.get();
    rs.entries.push_back(std::move(e));
    // Copied before Compact, which frees the entry if the routine has already ended. The caller
    // then gets a non-empty handle that reports not running.
    uint64_t id = raw->id;
    detail::Drive(w, *raw);
    detail::Compact(w);
    return {id};
}

void StopCoroutine(Component& host, RoutineHandle h) {
    if (!h || !host.IsAlive()) return;
    World& w = host.world();
    detail::RoutineEntry* e = detail::FindEntry(w, h.id);
    // A handle whose entry is gone, or that belongs to another host, is ignored.
    if (!e || e->host != &host) return;
    detail::StopEntry(*e);
    detail::Compact(w);
}

void StopAllCoroutines(Component& host) {
    if (!host.IsAlive()) return;
    World& w = host.world();
    detail::StopRoutinesWhere(w, [&](const detail::RoutineEntry& e) { return e.host == &host; });
}

bool IsCoroutineRunning(const World& world, RoutineHandle h) {
    if (!h) return false;
    auto& entries = const_cast<World&>(world).internal().routines.entries;
    for (auto& e : entries)
        if (e->id == h.id) return !e->stopped && !e->stack.empty();
    return false;
}

}  // namespace engine

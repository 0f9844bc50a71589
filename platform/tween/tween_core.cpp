/*
 * Turns a tween's absolute position into a loop index and a fraction, applies the matching value
 * and fires callbacks on the way. Goto does this for every kind of tween: the first call past the
 * delay runs Startup to capture start values, then the subclass's Apply writes the value through
 * its setter. Sequences are tweens too: their Apply maps the fraction to a timeline position and
 * Drive passes each child its local position through the same Goto. Callbacks run in the middle of
 * these methods and may kill the tween, so killed is checked again after many of them.
 */
#include "platform/tween/tween_core.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace engine::detail {
namespace {
// Tolerance in seconds for positions summed from frame deltas, so a sum landing just short of a
// delay or loop end still counts as reaching it.
constexpr double kEps = 1e-6;

GameObject* OwnerOf(Object* o) {
    if (!o) return nullptr;
    if (auto* g = dynamic_cast<GameObject*>(o)) return g;
    if (auto* c = dynamic_cast<Component*>(o)) return &c->gameObject();
    return nullptr;
}
}  // namespace

TweenCore::TweenCore(World& w) : world(w) {}

void TweenCore::SetTarget(Object* target) {
    target_ = Ref<Object>(target);
    owner_ = Ref<GameObject>(OwnerOf(target));
    hasTarget_ = target != nullptr;
}

// Compares owning game objects, so a tween set on one component also matches a kill through
// another component of the same object. A target that is neither a GameObject nor a Component has
// no owner and matches nothing.
bool TweenCore::ActsOn(const GameObject* go) const {
    return hasTarget_ && go && owner_.IsValid() && target_.IsValid() && owner_.get() == go;
}

// A delay of 0.2 with 3 loops of 0.5 gives 1.7. A loop count of 0 counts as one.
double TweenCore::FullDuration() const {
    int n = loops < 0 ? 1 : std::max(loops, 1);
    return double(delay) + double(duration) * n;
}

bool TweenCore::IsActive() const {
    if (killed || !TargetAlive()) return false;
    return parent ? parent->IsActive() : true;
}

void TweenCore::Fire(const std::function<void()>& cb) {
    if (!cb) return;
    try {
        cb();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogError("[Exception] unknown exception in a tween callback");
    }
}

float TweenCore::Eased(int loopIndex, float frac) const {
    float t = (loopType == LoopType::Yoyo && (loopIndex % 2) == 1) ? 1 - frac : frac;
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return EaseEvaluate(ease, t, overshoot);
}

// The flag is set first, so an onStart callback that completes this tween does not start it twice.
// Startup must precede Distance, which needs the captured ends: 6 units at speed 3 become 2
// seconds, and a speed of 0 or less becomes an instant tween.
void TweenCore::EnsureStarted() {
    if (started) return;
    started = true;
    Startup();
    if (speedBased) {
        float speed = duration;
        duration = speed > 0 ? Distance() / speed : 0;
        speedBased = false;
    }
    Fire(onStart);
}

// Example: delay 0.2, duration 0.5, 3 loops, position 0.95. The run is 0.75, so one whole loop has
// passed, and the value shown is loop 1 at fraction 0.5.
void TweenCore::Goto(double p) {
    if (killed) return;
    if (p < 0) p = 0;
    position = p;
    if (!started) {
        if (p + kEps < delay) return;  // still waiting
        EnsureStarted();
        if (killed || !TargetAlive()) return;
    }
    double run = std::max(0.0, position - delay);
    double d = duration;
    int n = loops;  // -1 endless
    int loopIndex;
    float frac;
    bool finished;
    // Without a length there is nothing to divide by, so the tween finishes on this advance, even
    // an endless one.
    if (d <= 0) {
        finished = true;
        loopIndex = n < 0 ? completedLoops : std::max(n, 1) - 1;
        frac = 1;
    } else {
        long long whole = static_cast<long long>(std::floor((run + kEps) / d));
        finished = n >= 0 && whole >= std::max(n, 1);
        if (finished) {
            loopIndex = std::max(n, 1) - 1;
            frac = 1;
        } else {
            loopIndex = static_cast<int>(whole);
            frac = static_cast<float>(std::clamp((run - whole * d) / d, 0.0, 1.0));
            if (run - whole * d < 0) frac = 0;
        }
    }
    // A sequence keeps handing a finished child its end position; returning here stops its
    // callbacks from firing again.
    if (finished && completed) return;
    if (loopIndex < completedLoops) {  // driven backwards by a sequence
        completedLoops = loopIndex;
        completed = false;
    }
    // Loops that ended on the way: show each loop's end before its step callback.
    while (completedLoops < loopIndex) {
        Apply(completedLoops, 1);
        Fire(onUpdate);
        if (killed) return;
        ++completedLoops;
        Fire(onStepComplete);
        if (killed) return;
    }
    Apply(loopIndex, frac);
    Fire(onUpdate);
    if (killed) return;
    if (!finished) {
        completed = false;
        return;
    }
    ++completedLoops;
    Fire(onStepComplete);
    if (killed) return;
    completed = true;
    Fire(onComplete);
    // Children of a sequence stay alive after completing, because a later loop may rewind and
    // replay them.
    if (!parent && !killed) Kill(false);
}

// Only the final loop's end is applied, but onStepComplete fires for each loop still open: with 4
// loops and 1 done, it fires 3 times. Killing is left to the caller.
void TweenCore::CompleteNow() {
    if (killed || completed) return;
    EnsureStarted();
    if (killed || !TargetAlive()) return;
    int n = loops < 0 ? completedLoops + 1 : std::max(loops, 1);
    Apply(n - 1, 1);
    Fire(onUpdate);
    while (completedLoops < n && !killed) {
        ++completedLoops;
        Fire(onStepComplete);
    }
    position = delay + double(duration) * n;
    completed = true;
    Fire(onComplete);
}

void TweenCore::Kill(bool complete, bool quiet) {
    if (killed) return;
    if (quiet) {
        killed = true;
        onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
        OnKilled();
        return;
    }
    if (complete) {
        CompleteNow();
        // A callback fired while completing may already have killed this tween; going on would run
        // OnKilled a second time.
        if (killed) return;
    }
    killed = true;
    OnKilled();
    // Moved out before the call, so it can run once at most and its captures are released when
    // this method returns.
    auto cb = std::move(onKill);
    onKill = nullptr;
    Fire(cb);
}

// ---- RotateTween ----
void RotateTween::AdjustEnds() {
    if (mode != RotateMode::Fast) return;
    if (!isFrom && relative) return;  // by an amount: exactly that far
    // From 350 to 10 the delta is 20, so the end becomes 370 and the turn does not go back through
    // 180. Startup computes the change only after this.
    end = {start.x + Mathf::DeltaAngle(start.x, end.x), start.y + Mathf::DeltaAngle(start.y, end.y),
           start.z + Mathf::DeltaAngle(start.z, end.z)};
}

// ---- PathTween ----
PathTween::PathTween(World& w, std::function<Vector3()> g, std::function<void(Vector3)> s,
                     std::vector<Vector3> wp, PathType t, int res)
    : TweenCore(w), getter(std::move(g)), setter(std::move(s)), waypoints(std::move(wp)), type(t),
      resolution(std::max(1, res)) {}

void PathTween::Startup() {
    Vector3 start = getter ? getter() : Vector3{};
    std::vector<Vector3> pts{start};
    // Relative waypoints are all offsets from the start position, not from the previous waypoint.
    for (Vector3 p : waypoints) pts.push_back(relative ? start + p : p);
    samples.clear();
    if (type == PathType::Linear || pts.size() < 2) {
        samples = pts;
    } else {
        samples.push_back(pts[0]);
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            // The first and last segments lack an outer neighbour, so their own end point is used
            // twice.
            Vector3 p0 = i == 0 ? pts[0] : pts[i - 1];
            Vector3 p1 = pts[i], p2 = pts[i + 1];
            Vector3 p3 = i + 2 < pts.size() ? pts[i + 2] : pts[i + 1];
            for (int k = 1; k <= resolution; ++k) {
                float t = float(k) / resolution;
                float t2 = t * t, t3 = t2 * t;
                Vector3 v = (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
                             (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
                            0.5f;
                // The last sample of a segment is the waypoint itself, which keeps rounding from
                // missing it. Sampling starts at k = 1 because the segment's first point is
                // already stored.
                samples.push_back(k == resolution ? p2 : v);
            }
        }
    }
    lengths.assign(samples.size(), 0);
    for (size_t i = 1; i < samples.size(); ++i)
        lengths[i] = lengths[i - 1] + Vector3::Distance(samples[i - 1], samples[i]);
}

// Looks up by distance, which keeps the speed even. With cumulative lengths 0, 3, 7 and f = 0.5,
// the distance 3.5 falls in the second segment at 0.125. An ease that overshoots gives f below 0
// or above 1, which extends the first or last segment in a straight line.
Vector3 PathTween::PointAt(float f) const {
    if (samples.empty()) return {};
    if (samples.size() == 1 || lengths.back() <= 0) return f >= 1 ? samples.back() : samples.front();
    if (f == 1.0f) return samples.back();
    float dist = f * lengths.back();
    size_t i = 1;
    if (dist > 0) {
        auto it = std::lower_bound(lengths.begin() + 1, lengths.end(), dist);
        i = it == lengths.end() ? lengths.size() - 1 : size_t(it - lengths.begin());
    }
    float segLen = lengths[i] - lengths[i - 1];
    float local = segLen > 0 ? (dist - lengths[i - 1]) / segLen : 0;
    return Vector3::LerpUnclamped(samples[i - 1], samples[i], local);
}

void PathTween::Apply(int loopIndex, float frac) {
    if (!setter) return;
    Vector3 p = PointAt(Eased(loopIndex, frac));
    if (loopType == LoopType::Incremental && loopIndex > 0 && !samples.empty())
        p += (samples.back() - samples.front()) * float(loopIndex);
    setter(p);
}

// ---- PunchTween ----
PunchTween::PunchTween(World& w, std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 p, int vib,
                       float el)
    : TweenCore(w), getter(std::move(g)), setter(std::move(s)), punch(p), vibrato(std::max(1, vib)),
      elasticity(std::clamp(el, 0.0f, 1.0f)) {
    ease = Ease::Linear;
}

void PunchTween::Apply(int loopIndex, float frac) {
    if (!setter) return;
    float t = Eased(loopIndex, frac);
    if (t <= 0 || t >= 1) {
        setter(start);
        return;
    }
    // vibrato counts half waves. With 10, t = 0.05 gives a peak of 0.95 times punch; t = 0.15
    // gives a trough of -0.85, scaled by elasticity.
    float wave = std::sin(t * kPi * float(vibrato));
    if (wave < 0) wave *= elasticity;
    setter(start + punch * (wave * (1 - t)));
}

// ---- ShakeTween ----
ShakeTween::ShakeTween(World& w, std::function<Vector3()> g, std::function<void(Vector3)> s, float dur,
                       Vector3 strength, int vibrato, float randomness, bool fadeOut)
    : TweenCore(w), getter(std::move(g)), setter(std::move(s)) {
    ease = Ease::Linear;
    // 10 per second over 0.5 s gives 5 shakes. All offsets are drawn here, so every loop replays
    // the same shake.
    int shakes = std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.0f, dur))));
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    auto& rng = w.random();
    float angle = unit(rng) * 360.0f;
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    offsets.push_back({});
    for (int i = 0; i < shakes; ++i) {
        float k = fadeOut ? 1.0f - float(i) / shakes : 1.0f;
        // Each shake points roughly opposite to the last, off by up to randomness degrees either
        // way.
        if (i > 0) angle = angle + 180.0f + (unit(rng) * 2 - 1) * randomness;
        float rad = angle * kDeg2Rad;
        float z = strength.z != 0 ? (unit(rng) * 2 - 1) : 0;
        offsets.push_back({std::cos(rad) * strength.x * k, std::sin(rad) * strength.y * k, z * strength.z * k});
    }
    offsets.push_back({});
}

void ShakeTween::Apply(int loopIndex, float frac) {
    if (!setter) return;
    float t = Eased(loopIndex, frac);
    if (t <= 0 || t >= 1) {
        setter(start);
        return;
    }
    float f = t * float(offsets.size() - 1);
    // The cap keeps i + 1 inside the list. With 7 offsets, t = 0.25 gives f = 1.5, halfway between
    // offsets 1 and 2.
    size_t i = std::min(offsets.size() - 2, static_cast<size_t>(f));
    float local = f - float(i);
    setter(start + Vector3::LerpUnclamped(offsets[i], offsets[i + 1], local));
}

// ---- SequenceCore ----
SequenceCore::SequenceCore(World& w) : TweenCore(w) { ease = Ease::Linear; }

void SequenceCore::Add(std::shared_ptr<TweenCore> t, double at) {
    t->parent = this;
    lastStart = at;
    // The child's own delay runs after its place on the timeline: at 1 with delay 0.2 and duration
    // 0.5, the sequence lasts at least 1.7.
    duration = std::max(duration, static_cast<float>(at + t->FullDuration()));
    items.push_back({std::move(t), nullptr, at});
}

void SequenceCore::AddCallback(std::function<void()> cb, double at) {
    duration = std::max(duration, static_cast<float>(at));
    items.push_back({nullptr, std::move(cb), at});
}

bool SequenceCore::ActsOn(const GameObject* go) const {
    if (TweenCore::ActsOn(go)) return true;
    for (auto& it : items)
        if (it.tween && !it.tween->killed && it.tween->ActsOn(go)) return true;
    return false;
}

void SequenceCore::Drive(double from, double to) {
    bool forward = to >= from;
    auto step = [&](Item& it) {
        if (it.tween) {
            TweenCore& c = *it.tween;
            if (c.killed) return;
            if (!c.TargetAlive()) {
                c.Kill(false, true);
                return;
            }
            // Forwards, a child is touched only once its start is reached; backwards (rewinding),
            // every child that ran goes back, the later ones first.
            if (to + kEps >= it.at || (!forward && c.started)) {
                double local = std::clamp(to - it.at, 0.0, c.FullDuration());
                c.Goto(local);
            }
        } else if (forward && it.callback) {
            // A callback exactly at from was fired by the previous step, so only later ones count.
            // A negative from marks the start of a loop and lets callbacks at 0 fire.
            bool crossed = (from < it.at - kEps || (from < 0 && it.at <= kEps)) && it.at <= to + kEps;
            if (crossed) Fire(it.callback);
        }
    };
    if (forward) {
        for (size_t i = 0; i < items.size() && !killed; ++i) step(items[i]);
    } else {
        // Reverse order matters when several children write the same value: the earliest one
        // writes last and its start value stays.
        for (size_t i = items.size(); i-- > 0 && !killed;) step(items[i]);
    }
}

void SequenceCore::Apply(int loopIndex, float frac) {
    double d = duration;
    float e = Eased(loopIndex, frac);
    // Clamped so an overshooting ease cannot push the timeline past its ends.
    double pos = std::clamp(double(e), 0.0, 1.0) * d;
    bool backward = loopType == LoopType::Yoyo && (loopIndex % 2) == 1;
    if (lastLoop_ != loopIndex) {
        if (lastLoop_ >= 0) {
            bool lastBackward = loopType == LoopType::Yoyo && (lastLoop_ % 2) == 1;
            Drive(lastPos_, lastBackward ? 0.0 : d);  // finish the loop that ended
            if (killed) return;
        }
        // Both values lie outside the timeline, so the first Drive of the loop runs in the right
        // direction and includes callbacks at 0 when going forwards.
        lastPos_ = backward ? d + 1 : -1;
        // Going backwards fires none of the sequence's own callbacks, and started children return
        // to the start values they captured the first time.
        if (loopType == LoopType::Restart && lastLoop_ >= 0) Drive(d, 0);  // rewind the children
        lastLoop_ = loopIndex;
    }
    Drive(lastPos_, pos);
    lastPos_ = pos;
}

void SequenceCore::OnKilled() {
    for (auto& it : items)
        if (it.tween && !it.tween->killed) it.tween->Kill(false, !TargetAlive());
}

}  // namespace engine::detail

#pragma once
// Internal machinery of the tween stand-in: the state every tween shares and the value plug-ins.
// Game code uses tween.h; this header is for the stand-in itself (and its UI shortcuts).
//
// Timing model. A tween's position is the time it has run, delay included. Positions are absolute:
// Goto(p) computes the loop index and the fraction inside that loop from p and applies the value,
// so a sequence can drive its children simply by handing each one its local position. Callbacks
// fire on the way: start (once, on the first advance past the delay, after the start values were
// captured), update (every advance that applied a value), step complete (every loop end), complete
// (at the end of the last loop), kill (when a standalone tween ends or is killed).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/tween/ease.h"

namespace engine {

class World;
class TweenSystem;

enum class LoopType { Restart, Yoyo, Incremental };
enum class RotateMode { Fast, FastBeyond360 };
enum class PathType { Linear, CatmullRom };

namespace detail {

class SequenceCore;

class TweenCore {
public:
    explicit TweenCore(World& world);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    World& world;

    // ---- Options ----
    float duration = 0;  // one loop, seconds (or speed in units per second when speedBased)
    float delay = 0;
    int loops = 1;       // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    bool relative = false;
    bool speedBased = false;
    bool ignoreTimeScale = false;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // The object the tween acts on. A tween with a target dies quietly once the target is gone.
    void SetTarget(Object* target);
    bool HasTarget() const { return hasTarget_; }
    bool TargetAlive() const { return !hasTarget_ || target_.IsValid(); }
    // Whether this tween acts on the object go (its own target, or for a sequence any child's).
    virtual bool ActsOn(const GameObject* go) const;

    // ---- State ----
    uint64_t stamp = 0;          // the world frame in which the tween was made
    bool killed = false;
    bool paused = false;
    bool started = false;        // delay over, start values captured, OnStart fired
    bool completed = false;
    SequenceCore* parent = nullptr;
    double position = 0;         // time run, delay included
    int completedLoops = 0;

    // Full length: delay + every loop (an endless tween counts one loop).
    double FullDuration() const;
    bool IsActive() const;

    // Moves the tween to a position and fires the callbacks on the way.
    void Goto(double newPosition);
    // Jumps to the end (endless loops: the end of the current loop) and fires complete.
    void CompleteNow();
    // Ends the tween: completes it first when asked, then fires kill. Quiet: no callbacks at all.
    void Kill(bool complete, bool quiet = false);

    // Runs a callback, logging (not propagating) whatever it throws.
    static void Fire(const std::function<void()>& cb);

protected:
    // Captures start values (and the duration of a speed-based tween). Called once.
    virtual void Startup() {}
    // Applies the value for loop loopIndex at fraction frac (0..1) of that loop.
    virtual void Apply(int loopIndex, float frac) = 0;
    // Distance covered by one loop, for speed-based tweens.
    virtual float Distance() const { return 0; }
    // The eased fraction, mirrored on the backward loops of a yoyo.
    float Eased(int loopIndex, float frac) const;
    virtual void OnKilled() {}

    void EnsureStarted();

private:
    Ref<Object> target_;
    Ref<GameObject> owner_;
    bool hasTarget_ = false;
};

// Arithmetic of the tweened value kinds.
inline float VAdd(float a, float b) { return a + b; }
inline Vector2 VAdd(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 VAdd(Vector3 a, Vector3 b) { return a + b; }
inline Color VAdd(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline float VSub(float a, float b) { return a - b; }
inline Vector2 VSub(Vector2 a, Vector2 b) { return a - b; }
inline Vector3 VSub(Vector3 a, Vector3 b) { return a - b; }
inline Color VSub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline float VMul(float a, float s) { return a * s; }
inline Vector2 VMul(Vector2 a, float s) { return a * s; }
inline Vector3 VMul(Vector3 a, float s) { return a * s; }
inline Color VMul(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
inline float VLength(float a) { return a < 0 ? -a : a; }
inline float VLength(Vector2 a) { return a.Magnitude(); }
inline float VLength(Vector3 a) { return a.Magnitude(); }
inline float VLength(Color a) { return std::sqrt(a.r * a.r + a.g * a.g + a.b * a.b + a.a * a.a); }

// A tween of one value through a getter and a setter: start -> end, eased.
template <class V>
class ValueTween : public TweenCore {
public:
    using Getter = std::function<V()>;
    using Setter = std::function<void(V)>;
    ValueTween(World& w, Getter g, Setter s, V endValue) : TweenCore(w), getter(std::move(g)), setter(std::move(s)),
                                                           endInput(endValue) {}
    Getter getter;
    Setter setter;
    V endInput;
    V start{}, end{}, change{};
    bool isFrom = false;

    // From(): the given end becomes the start (an absolute value, applied at once); the end is the
    // value the target has now.
    void MakeFrom() {
        if (started || !getter || !setter) return;
        end = getter();
        start = endInput;
        isFrom = true;
        setter(start);
    }
    // From(v): starts at v (absolute, applied at once) and ends at the given end.
    void MakeFrom(V from) {
        if (started || !setter) return;
        start = from;
        end = endInput;
        isFrom = true;
        setter(start);
    }

protected:
    void Startup() override {
        if (!isFrom) {
            start = getter ? getter() : V{};
            end = relative ? VAdd(start, endInput) : endInput;
        }
        AdjustEnds();
        change = VSub(end, start);
    }
    virtual void AdjustEnds() {}
    float Distance() const override { return VLength(VSub(end, start)); }
    void Apply(int loopIndex, float frac) override {
        if (!setter) return;
        float e = Eased(loopIndex, frac);
        V base = start;
        if (loopType == LoopType::Incremental && loopIndex > 0) base = VAdd(start, VMul(change, float(loopIndex)));
        if (e == 0) setter(base);
        else if (e == 1 && loopType != LoopType::Incremental) setter(end);
        else setter(VAdd(base, VMul(change, e)));
    }
};

// Euler rotation: Fast turns each axis the shortest way, FastBeyond360 goes exactly to the angles.
class RotateTween : public ValueTween<Vector3> {
public:
    RotateTween(World& w, Getter g, Setter s, Vector3 endValue, RotateMode m)
        : ValueTween<Vector3>(w, std::move(g), std::move(s), endValue), mode(m) {}
    RotateMode mode;

protected:
    void AdjustEnds() override;
};

// A move along waypoints (after the start position), at constant speed along the path.
class PathTween : public TweenCore {
public:
    PathTween(World& w, std::function<Vector3()> g, std::function<void(Vector3)> s, std::vector<Vector3> waypoints,
              PathType type, int resolution);
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    std::vector<Vector3> waypoints;
    PathType type;
    int resolution;
    // The sampled polyline and the cumulative length at each sample (after Startup).
    std::vector<Vector3> samples;
    std::vector<float> lengths;
    Vector3 PointAt(float fraction) const;

protected:
    void Startup() override;
    float Distance() const override { return lengths.empty() ? 0 : lengths.back(); }
    void Apply(int loopIndex, float frac) override;
};

// Punch: a damped oscillation around the start value, back to it at the end.
class PunchTween : public TweenCore {
public:
    PunchTween(World& w, std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 punch, int vibrato,
               float elasticity);
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    Vector3 punch;
    int vibrato;
    float elasticity;
    Vector3 start{};

protected:
    void Startup() override { start = getter ? getter() : Vector3{}; }
    void Apply(int loopIndex, float frac) override;
};

// Shake: random offsets (from the world's seed) around the start value, back to it at the end.
class ShakeTween : public TweenCore {
public:
    ShakeTween(World& w, std::function<Vector3()> g, std::function<void(Vector3)> s, float duration, Vector3 strength,
               int vibrato, float randomness, bool fadeOut);
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    std::vector<Vector3> offsets;  // 0, the shakes..., 0
    Vector3 start{};

protected:
    void Startup() override { start = getter ? getter() : Vector3{}; }
    void Apply(int loopIndex, float frac) override;
};

// A call after a delay; nothing is tweened.
class CallTween : public TweenCore {
public:
    using TweenCore::TweenCore;

protected:
    void Apply(int, float) override {}
};

class SequenceCore : public TweenCore {
public:
    explicit SequenceCore(World& w);
    struct Item {
        std::shared_ptr<TweenCore> tween;  // empty for a callback
        std::function<void()> callback;
        double at = 0;
    };
    std::vector<Item> items;
    double lastStart = 0;  // where the last appended or inserted tween starts (Join uses it)

    void Add(std::shared_ptr<TweenCore> t, double at);
    void AddCallback(std::function<void()> cb, double at);
    bool ActsOn(const GameObject* go) const override;

protected:
    void Apply(int loopIndex, float frac) override;
    void OnKilled() override;

private:
    void Drive(double from, double to);
    int lastLoop_ = -1;
    double lastPos_ = -1;
};

}  // namespace detail
}  // namespace engine

#pragma once
// The tween stand-in: tweens of transforms and values, delayed calls and sequences, updated once
// per frame by the world's TweenSystem (FramePhase::Tweens, after tasks).
//
//     Tween::Move(transform, {3, 0, 0}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(done);
//     Tween::MoveX(tray, 10, 0.4f).From();          // comes in from world x 10 to where it is now
//     Tween::Kill(someObjectOrComponent, false);    // every tween acting on that object
//
// Semantics the game relies on:
// - A tween made in frame N first advances in frame N+1 (by that frame's delta), so 1 s at 1/60 s
//   per frame takes exactly 60 frames. Game time by default; SetUpdate(true) runs in real time.
// - The default ease is OutQuad (sequences, punches, shakes and delayed calls: Linear).
// - Start values are taken when the tween begins (after its delay); SetRelative makes the end
//   start + by. From() / From(v) set the start at once, as an absolute value (world, local or
//   anchored, as the tween's kind); marking a from-tween relative has no effect.
// - Loops: a count or -1 for endless; Restart jumps back, Yoyo plays every second loop backwards,
//   Incremental moves the start and end on by the change every loop.
// - Callbacks: OnStart once on the first advance after the delay; OnUpdate each advance;
//   OnStepComplete at each loop end; OnComplete at the end; OnKill when the tween ends or is killed.
// - A tween keeps running while its target is inactive and dies quietly (no callback at all) once
//   its target is destroyed. Killing by target takes an object or any of its components and ends
//   every tween acting on that object (a sequence acts on its own target and on its children's).
// - A handle is a weak value: it is safe to use after its tween ended (it then reads inactive and
//   every operation does nothing).
// - Endless tweens are completed (Kill(true), Complete) at the end of their current loop.
// - In a sequence, a speed-based child counts its given duration as its length; endless children
//   count one loop. Callbacks of a sequence fire when its time passes them going forwards.
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_core.h"

namespace engine {

class Sequence;
class RectTransform;
class Graphic;
class Image;
class CanvasGroup;
class SpriteRenderer;

// Handle of a tween (or a sequence). Cheap to copy; empty handles do nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(core) {}

    // ---- Transforms ----
    static Tween Move(Transform& t, Vector3 to, float duration);
    static Tween MoveX(Transform& t, float to, float duration);
    static Tween MoveY(Transform& t, float to, float duration);
    static Tween MoveZ(Transform& t, float to, float duration);
    static Tween LocalMove(Transform& t, Vector3 to, float duration);
    static Tween LocalMoveX(Transform& t, float to, float duration);
    static Tween LocalMoveY(Transform& t, float to, float duration);
    static Tween LocalMoveZ(Transform& t, float to, float duration);
    static Tween Rotate(Transform& t, Vector3 eulerTo, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& t, Vector3 eulerTo, float duration, RotateMode mode = RotateMode::Fast);
    static Tween Scale(Transform& t, Vector3 to, float duration);
    static Tween Scale(Transform& t, float to, float duration);
    static Tween ScaleX(Transform& t, float to, float duration);
    static Tween ScaleY(Transform& t, float to, float duration);
    // Along the waypoints, starting where the transform is when the tween begins. resolution is the
    // number of samples per segment of a Catmull-Rom path.
    static Tween Path(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                      int resolution = 10);
    static Tween LocalPath(Transform& t, std::vector<Vector3> waypoints, float duration,
                           PathType type = PathType::Linear, int resolution = 10);
    // A damped oscillation of the local scale (position) by punch, back to where it was.
    // vibrato: oscillations over the tween; elasticity 0..1: how far it swings back past the start.
    static Tween PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    // Random offsets of the local position, vibrato shakes per second, back to where it was.
    // The float strength shakes in x and y only; a vector strength per axis.
    static Tween ShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);

    // ---- UI and sprites ----
    static Tween AnchorPos(RectTransform& rt, Vector2 to, float duration);
    static Tween AnchorPosX(RectTransform& rt, float to, float duration);
    static Tween AnchorPosY(RectTransform& rt, float to, float duration);
    static Tween Size(RectTransform& rt, Vector2 to, float duration);
    // Alpha of a UI graphic (image, label...), a sprite or a canvas group.
    static Tween Fade(Graphic& g, float to, float duration);
    static Tween Fade(SpriteRenderer& s, float to, float duration);
    static Tween Fade(CanvasGroup& g, float to, float duration);
    static Tween Fill(Image& image, float to, float duration);
    static Tween ColorTo(Graphic& g, engine::Color to, float duration);
    static Tween ColorTo(SpriteRenderer& s, engine::Color to, float duration);

    // ---- Values through a getter and a setter (no target unless SetTarget) ----
    static Tween Value(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
    static Tween Value(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to, float duration);
    static Tween Value(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float duration);
    static Tween Value(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration);
    // From a to b, handing each value to onValue (the start is a, not read from anywhere).
    static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);

    // ---- Calls and sequences ----
    // Calls fn once after seconds (real time unless ignoreTimeScale is false).
    static Tween DelayedCall(float seconds, std::function<void()> fn, bool ignoreTimeScale = true);
    static class Sequence Sequence();

    // ---- By target (an object or any of its components) ----
    // Kills every tween acting on the target's object; returns how many.
    static int Kill(const Object& target, bool complete = false);
    static int Kill(const Object* target, bool complete = false);
    // Completes every tween acting on the target's object; returns how many.
    static int Complete(const Object& target);
    static bool IsTweening(const Object& target);
    // Every tween of the current world.
    static int KillAll(bool complete = false);
    static int TotalPlaying();

    // ---- Options (chainable; they only take effect before the tween begins, except callbacks) ----
    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetRelative(bool relative = true);
    // The duration given at creation becomes a speed in units per second.
    Tween& SetSpeedBased(bool speedBased = true);
    // true: real time (the time scale does not touch it); false: game time.
    Tween& SetUpdate(bool ignoreTimeScale);
    // The object the tween acts on (kill by target, dies with it). Transform tweens have their own.
    Tween& SetTarget(Object* target);
    Tween& SetTarget(Object& target) { return SetTarget(&target); }
    // From: the end given at creation becomes an absolute start, applied at once.
    Tween& From();
    // From(v): starts at v (absolute, applied at once), goes to the end given at creation.
    Tween& From(float v);
    Tween& From(Vector2 v);
    Tween& From(Vector3 v);
    Tween& From(Color v);

    Tween& OnStart(std::function<void()> cb);
    Tween& OnUpdate(std::function<void()> cb);
    Tween& OnStepComplete(std::function<void()> cb);
    Tween& OnComplete(std::function<void()> cb);
    Tween& OnKill(std::function<void()> cb);

    // ---- Control ----
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // One loop's duration (after the tween began, for speed-based ones), and the time run so far
    // (delay included).
    float Duration() const;
    float Elapsed() const;
    int CompletedLoops() const;

    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween& o) const { return core_.lock() == o.core_.lock(); }

    // For the stand-in's own shortcuts and sequences.
    std::shared_ptr<detail::TweenCore> core() const { return core_.lock(); }
    // Registers a freshly built tween with its world's system and gives its handle.
    static Tween Start(std::shared_ptr<detail::TweenCore> core);

private:
    template <class V> Tween& FromValue(V v);
    std::weak_ptr<detail::TweenCore> core_;
};

// A timeline of tweens, intervals and callbacks. Children added to a sequence stop running on their
// own: the sequence drives them.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

    // After everything so far.
    Sequence& Append(const Tween& t);
    // At the start of the last appended or inserted tween.
    Sequence& Join(const Tween& t);
    Sequence& Insert(float atPosition, const Tween& t);
    Sequence& Prepend(const Tween& t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> cb);
    Sequence& InsertCallback(float atPosition, std::function<void()> cb);
    Sequence& PrependCallback(std::function<void()> cb);

private:
    detail::SequenceCore* seq() const;
    bool Adopt(const Tween& t, std::shared_ptr<detail::TweenCore>& out) const;
};

}  // namespace engine

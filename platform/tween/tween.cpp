/*
 * Builds tweens and gives callers handles to steer them. A factory wraps a getter and a setter in
 * a core object, sets its duration and usually its target, and passes it to Tween::Start, which
 * registers it with the World's TweenSystem. The returned handle refers to the core weakly, so
 * each later call locks it first and does nothing, or answers a neutral value, once the core is
 * gone. Options are chained after registration, and several of them, like the building of a
 * Sequence, work only until the tween has started. Cores that have a parent cannot be killed or
 * completed through their own handle.
 */
#include "platform/tween/tween.h"

#include <cmath>

#include "platform/engine/world.h"
#include "platform/tween/tween_system.h"

namespace engine {
namespace {

using detail::TweenCore;

// Reduces an object to the GameObject that tweens are looked up by: a GameObject is itself, a
// component gives the one it sits on, and null or another kind of object gives null.
GameObject* OwnerOf(const Object* o) {
    if (!o) return nullptr;
    if (auto* g = dynamic_cast<const GameObject*>(o)) return const_cast<GameObject*>(g);
    if (auto* c = dynamic_cast<const Component*>(o)) return &c->gameObject();
    return nullptr;
}

// Common path of the plain value tweens. The duration and target are set before Start, so the
// system receives a complete core. A null target is allowed and leaves the tween tied to no
// object.
template <class V>
Tween MakeValue(World& w, Object* target, std::function<V()> g, std::function<void(V)> s, V to, float duration) {
    auto core = std::make_shared<detail::ValueTween<V>>(w, std::move(g), std::move(s), to);
    core->duration = duration;
    if (target) core->SetTarget(target);
    return Tween::Start(core);
}

// Getters and setters of a transform held by reference: once it is gone they do nothing.
struct TransformAccess {
    // Build this only as a temporary inside a closure that holds the Ref, as the factories below
    // do; it must not outlive that Ref.
    const Ref<Transform>& ref;  // read where it is held: no copy of the reference per frame
    Vector3 Position() const {
        const Transform* t = ref.get();
        return t ? t->position() : Vector3{};
    }
    Vector3 LocalPosition() const {
        const Transform* t = ref.get();
        return t ? t->localPosition() : Vector3{};
    }
    Vector3 Scale() const {
        const Transform* t = ref.get();
        return t ? t->localScale() : Vector3{};
    }
};

// Tweens one coordinate: axis 0 is x, 1 is y and anything else z. The closures hold a Ref, not the
// Transform itself, because the tween may outlast the object; reading then gives 0 and writing
// does nothing.
Tween AxisMove(Transform& t, int axis, bool local, float to, float duration) {
    Ref<Transform> r(&t);
    auto get = [r, axis, local]() -> float {
        if (!r) return 0;
        Vector3 p = local ? r->localPosition() : r->position();
        return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
    };
    auto set = [r, axis, local](float v) {
        if (!r) return;
        // The whole position is read again at each write so that only one coordinate changes. This
        // lets an x tween and a y tween run on the same transform; a position remembered from the
        // start would make each undo the other.
        Vector3 p = local ? r->localPosition() : r->position();
        (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
        if (local) r->set_localPosition(p);
        else r->set_position(p);
    };
    return MakeValue<float>(t.world(), &t, get, set, to, duration);
}

// As AxisMove, for the scale, but with only two axes: 0 is x and any other value is y.
Tween AxisScale(Transform& t, int axis, float to, float duration) {
    Ref<Transform> r(&t);
    auto get = [r, axis]() -> float {
        if (!r) return 0;
        Vector3 s = r->localScale();
        return axis == 0 ? s.x : s.y;
    };
    auto set = [r, axis](float v) {
        if (!r) return;
        Vector3 s = r->localScale();
        (axis == 0 ? s.x : s.y) = v;
        r->set_localScale(s);
    };
    return MakeValue<float>(t.world(), &t, get, set, to, duration);
}

// The getter and setter must work in the same space, so both take it from local. The angles are
// Euler angles; mode is handed to the RotateTween, and nothing here interprets it.
Tween RotateImpl(Transform& t, Vector3 to, float duration, RotateMode mode, bool local) {
    Ref<Transform> r(&t);
    auto get = [r, local]() -> Vector3 {
        if (!r) return {};
        return local ? r->localEulerAngles() : r->eulerAngles();
    };
    auto set = [r, local](Vector3 e) {
        if (!r) return;
        if (local) r->set_localEulerAngles(e);
        else r->set_eulerAngles(e);
    };
    auto core = std::make_shared<detail::RotateTween>(t.world(), get, set, to, mode);
    core->duration = duration;
    core->SetTarget(&t);
    return Tween::Start(core);
}

// The waypoints are moved into the core, so the caller's list need not outlive this call. They are
// used in the space that local selects for both getter and setter.
Tween PathImpl(Transform& t, std::vector<Vector3> wp, float duration, PathType type, int res, bool local) {
    Ref<Transform> r(&t);
    auto get = [r, local]() -> Vector3 { return !r ? Vector3{} : local ? r->localPosition() : r->position(); };
    auto set = [r, local](Vector3 p) {
        if (!r) return;
        if (local) r->set_localPosition(p);
        else r->set_position(p);
    };
    auto core = std::make_shared<detail::PathTween>(t.world(), get, set, std::move(wp), type, res);
    core->duration = duration;
    core->SetTarget(&t);
    return Tween::Start(core);
}

// Uses the target's own World, which need not be the current one. Null when the target has no
// GameObject or that World has no tween system; the callers then report 0 or false.
TweenSystem* SystemOf(const Object& target) {
    GameObject* go = OwnerOf(&target);
    if (!go) return nullptr;
    return go->world().FindSystem<TweenSystem>();
}

}  // namespace

// Takes the World from the core rather than using the current one, so a transform's tween runs in
// the transform's World. The handle returned does not own the core: holding it does not keep the
// tween alive.
Tween Tween::Start(std::shared_ptr<detail::TweenCore> core) {
    core->world.System<TweenSystem>().Add(core);
    return Tween(core);
}

// ---- Transforms ----
Tween Tween::Move(Transform& t, Vector3 to, float duration) {
    // The closures capture this Ref by value, so each holds its own and neither depends on the
    // parameter t after the call.
    Ref<Transform> r(&t);
    return MakeValue<Vector3>(
        t.world(), &t, [r] { return TransformAccess{r}.Position(); },
        [r](Vector3 v) { if (r) r->set_position(v); }, to, duration);
}
// The third argument selects world space here; the LocalMove variants pass true and otherwise take
// the same path.
Tween Tween::MoveX(Transform& t, float to, float d) { return AxisMove(t, 0, false, to, d); }
Tween Tween::MoveY(Transform& t, float to, float d) { return AxisMove(t, 1, false, to, d); }
Tween Tween::MoveZ(Transform& t, float to, float d) { return AxisMove(t, 2, false, to, d); }
Tween Tween::LocalMove(Transform& t, Vector3 to, float duration) {
    Ref<Transform> r(&t);
    return MakeValue<Vector3>(
        t.world(), &t, [r] { return TransformAccess{r}.LocalPosition(); },
        [r](Vector3 v) { if (r) r->set_localPosition(v); }, to, duration);
}
Tween Tween::LocalMoveX(Transform& t, float to, float d) { return AxisMove(t, 0, true, to, d); }
Tween Tween::LocalMoveY(Transform& t, float to, float d) { return AxisMove(t, 1, true, to, d); }
Tween Tween::LocalMoveZ(Transform& t, float to, float d) { return AxisMove(t, 2, true, to, d); }
Tween Tween::Rotate(Transform& t, Vector3 to, float d, RotateMode m) { return RotateImpl(t, to, d, m, false); }
Tween Tween::LocalRotate(Transform& t, Vector3 to, float d, RotateMode m) { return RotateImpl(t, to, d, m, true); }
Tween Tween::Scale(Transform& t, Vector3 to, float duration) {
    Ref<Transform> r(&t);
    return MakeValue<Vector3>(
        t.world(), &t, [r] { return TransformAccess{r}.Scale(); },
        [r](Vector3 v) { if (r) r->set_localScale(v); }, to, duration);
}
// Uniform scaling: all three axes go to the same value, so a transform scaled unevenly ends up
// even.
Tween Tween::Scale(Transform& t, float to, float duration) { return Scale(t, Vector3{to, to, to}, duration); }
Tween Tween::ScaleX(Transform& t, float to, float d) { return AxisScale(t, 0, to, d); }
Tween Tween::ScaleY(Transform& t, float to, float d) { return AxisScale(t, 1, to, d); }
Tween Tween::Path(Transform& t, std::vector<Vector3> wp, float d, PathType type, int res) {
    return PathImpl(t, std::move(wp), d, type, res, false);
}
Tween Tween::LocalPath(Transform& t, std::vector<Vector3> wp, float d, PathType type, int res) {
    return PathImpl(t, std::move(wp), d, type, res, true);
}
// Takes no end value: punch describes the push, and the core receives it together with the getter
// and setter. The duration is set separately, before Start.
Tween Tween::PunchScale(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
    Ref<Transform> r(&t);
    auto core = std::make_shared<detail::PunchTween>(
        t.world(), [r] { return TransformAccess{r}.Scale(); }, [r](Vector3 v) { if (r) r->set_localScale(v); },
        punch, vibrato, elasticity);
    core->duration = d;
    core->SetTarget(&t);
    return Start(core);
}
// Works on the local position, unlike Move, so the punch follows a parent that moves at the same
// time.
Tween Tween::PunchPosition(Transform& t, Vector3 punch, float d, int vibrato, float elasticity) {
    Ref<Transform> r(&t);
    auto core = std::make_shared<detail::PunchTween>(
        t.world(), [r] { return TransformAccess{r}.LocalPosition(); },
        [r](Vector3 v) { if (r) r->set_localPosition(v); }, punch, vibrato, elasticity);
    core->duration = d;
    core->SetTarget(&t);
    return Start(core);
}
// A single strength applies to x and y only. With strength 3 the vector is (3, 3, 0), so no shake
// is asked for along z; use the vector overload for that.
Tween Tween::ShakePosition(Transform& t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakePosition(t, d, Vector3{strength, strength, 0}, vibrato, randomness, fadeOut);
}
// Works on the local position. The duration goes to the constructor as well as to the duration
// field, so the two must be given the same value.
Tween Tween::ShakePosition(Transform& t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    Ref<Transform> r(&t);
    auto core = std::make_shared<detail::ShakeTween>(
        t.world(), [r] { return TransformAccess{r}.LocalPosition(); },
        [r](Vector3 v) { if (r) r->set_localPosition(v); }, d, strength, vibrato, randomness, fadeOut);
    core->duration = d;
    core->SetTarget(&t);
    return Start(core);
}

// ---- Values ----
Tween Tween::Value(std::function<float()> g, std::function<void(float)> s, float to, float d) {
    // The overloads with a getter and setter run in the current World and attach no target, so
    // tying the tween to an object's life is left to SetTarget. Whatever the functions capture
    // must stay valid for as long as the tween can run.
    return MakeValue<float>(World::Current(), nullptr, std::move(g), std::move(s), to, d);
}
Tween Tween::Value(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 to, float d) {
    return MakeValue<Vector2>(World::Current(), nullptr, std::move(g), std::move(s), to, d);
}
Tween Tween::Value(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 to, float d) {
    return MakeValue<Vector3>(World::Current(), nullptr, std::move(g), std::move(s), to, d);
}
Tween Tween::Value(std::function<Color()> g, std::function<void(Color)> s, Color to, float d) {
    return MakeValue<Color>(World::Current(), nullptr, std::move(g), std::move(s), to, d);
}
Tween Tween::Value(float from, float to, float d, std::function<void(float)> onValue) {
    // The getter always answers from, so the start does not depend on anything onValue has
    // written.
    Tween h = MakeValue<float>(World::Current(), nullptr, [from] { return from; }, std::move(onValue), to, d);
    return h;
}

// ---- Calls and sequences ----
Tween Tween::DelayedCall(float seconds, std::function<void()> fn, bool ignoreTimeScale) {
    // A delayed call is a tween with nothing to animate: the wait is its duration and fn is its
    // completion callback. Calling OnComplete on the returned handle therefore replaces fn instead
    // of adding to it.
    auto core = std::make_shared<detail::CallTween>(World::Current());
    core->duration = seconds < 0 ? 0 : seconds;
    core->ease = Ease::Linear;
    core->ignoreTimeScale = ignoreTimeScale;
    core->onComplete = std::move(fn);
    return Start(core);
}

// The core is registered while still empty; the caller fills it through the returned handle before
// it starts. The return type is qualified because Sequence on its own names this function inside
// Tween.
engine::Sequence Tween::Sequence() {
    auto core = std::make_shared<detail::SequenceCore>(World::Current());
    Start(core);
    return engine::Sequence(core);
}

// ---- By target ----
int Tween::Kill(const Object& target, bool complete) {
    // The lookup goes by GameObject, so passing a Transform or another component addresses the
    // tweens of its whole GameObject, not just those made for that component. Complete and
    // IsTweening below resolve their target the same way.
    TweenSystem* sys = SystemOf(target);
    return sys ? sys->Kill(OwnerOf(&target), complete) : 0;
}
int Tween::Kill(const Object* target, bool complete) { return target ? Kill(*target, complete) : 0; }
int Tween::Complete(const Object& target) {
    TweenSystem* sys = SystemOf(target);
    return sys ? sys->Complete(OwnerOf(&target)) : 0;
}
bool Tween::IsTweening(const Object& target) {
    TweenSystem* sys = SystemOf(target);
    return sys && !sys->TweensOf(OwnerOf(&target)).empty();
}
// Uses CurrentOrNull so that it can be called when there is no World, for instance during
// teardown; the answer is then 0.
int Tween::KillAll(bool complete) {
    World* w = World::CurrentOrNull();
    TweenSystem* sys = w ? w->FindSystem<TweenSystem>() : nullptr;
    return sys ? sys->KillAll(complete) : 0;
}
int Tween::TotalPlaying() {
    World* w = World::CurrentOrNull();
    TweenSystem* sys = w ? w->FindSystem<TweenSystem>() : nullptr;
    return sys ? sys->PlayingCount() : 0;
}

// ---- Options ----
#define PELMORA_TWEEN_OPTION(body)         \
    if (auto c = core_.lock(); c && !c->killed) { \
        body;                              \
    }                                      \
    return *this;

// In all of these options an expired or killed handle is passed over silently and the chain goes
// on. The lock holds the core alive while the body runs.
Tween& Tween::SetEase(Ease e, float overshoot) { PELMORA_TWEEN_OPTION(c->ease = e; c->overshoot = overshoot) }
// A delay only makes sense before the start, so later calls change nothing. Negative seconds count
// as 0.
Tween& Tween::SetDelay(float s) { PELMORA_TWEEN_OPTION(if (!c->started) c->delay = s < 0 ? 0 : s) }
Tween& Tween::SetLoops(int loops, LoopType type) {
    // Brings the count to one of two forms: -2 becomes -1, 0 becomes 1, and 3 stays 3. Code that
    // reads loops thus never meets 0 or a negative other than -1 from here.
    PELMORA_TWEEN_OPTION(c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops); c->loopType = type)
}
Tween& Tween::SetRelative(bool r) { PELMORA_TWEEN_OPTION(if (!c->started) c->relative = r) }
Tween& Tween::SetSpeedBased(bool s) { PELMORA_TWEEN_OPTION(if (!c->started) c->speedBased = s) }
Tween& Tween::SetUpdate(bool ignoreTimeScale) { PELMORA_TWEEN_OPTION(c->ignoreTimeScale = ignoreTimeScale) }
Tween& Tween::SetTarget(Object* target) { PELMORA_TWEEN_OPTION(c->SetTarget(target)) }
// Each callback setter keeps one function: a second call replaces the first, and an empty function
// removes it.
Tween& Tween::OnStart(std::function<void()> cb) { PELMORA_TWEEN_OPTION(c->onStart = std::move(cb)) }
Tween& Tween::OnUpdate(std::function<void()> cb) { PELMORA_TWEEN_OPTION(c->onUpdate = std::move(cb)) }
Tween& Tween::OnStepComplete(std::function<void()> cb) { PELMORA_TWEEN_OPTION(c->onStepComplete = std::move(cb)) }
Tween& Tween::OnComplete(std::function<void()> cb) { PELMORA_TWEEN_OPTION(c->onComplete = std::move(cb)) }
Tween& Tween::OnKill(std::function<void()> cb) { PELMORA_TWEEN_OPTION(c->onKill = std::move(cb)) }
#undef PELMORA_TWEEN_OPTION

// Applies v only when the core animates exactly that type; From(float) on a Vector3 tween is
// ignored. The one conversion is Vector2 onto a Vector3 tween, which keeps the present z: From({1,
// 2}) on an object at z = 5 starts from (1, 2, 5). Once the tween has started the call has no
// effect.
template <class V>
Tween& Tween::FromValue(V v) {
    auto c = core_.lock();
    if (!c || c->killed || c->started) return *this;
    if (auto* vt = dynamic_cast<detail::ValueTween<V>*>(c.get())) {
        vt->MakeFrom(v);
    } else if constexpr (std::is_same_v<V, Vector2>) {
        if (auto* v3 = dynamic_cast<detail::ValueTween<Vector3>*>(c.get()))
            v3->MakeFrom(Vector3{v.x, v.y, v3->getter ? v3->getter().z : 0.0f});
    }
    return *this;
}

// The handle does not know which type its core animates, so the four value types are tried in
// turn. A core that is none of them is left as it is.
Tween& Tween::From() {
    auto c = core_.lock();
    if (!c || c->killed || c->started) return *this;
    if (auto* a = dynamic_cast<detail::ValueTween<float>*>(c.get())) a->MakeFrom();
    else if (auto* b = dynamic_cast<detail::ValueTween<Vector2>*>(c.get())) b->MakeFrom();
    else if (auto* d = dynamic_cast<detail::ValueTween<Vector3>*>(c.get())) d->MakeFrom();
    else if (auto* e = dynamic_cast<detail::ValueTween<Color>*>(c.get())) e->MakeFrom();
    return *this;
}
Tween& Tween::From(float v) { return FromValue(v); }
Tween& Tween::From(Vector2 v) { return FromValue(v); }
Tween& Tween::From(Vector3 v) { return FromValue(v); }
Tween& Tween::From(Color v) { return FromValue(v); }

// ---- Control ----
void Tween::Kill(bool complete) {
    auto c = core_.lock();
    // A tween inside a sequence is left to the sequence: ending it alone would disturb the
    // parent's timeline.
    if (!c || c->killed || c->parent) return;
    // With the target gone, the request to complete is dropped, as there is no object left to
    // bring to its end value.
    if (!c->TargetAlive()) c->Kill(false, true);
    else c->Kill(complete);
}
// Does nothing when the target is gone, whereas Kill still ends such a tween.
void Tween::Complete() {
    auto c = core_.lock();
    if (!c || c->killed || c->parent || !c->TargetAlive()) return;
    c->CompleteNow();
    // Completing may already have killed the core, for example from a callback, so the flag is
    // read again to avoid a second kill. The local shared pointer keeps the core valid up to here.
    if (!c->killed) c->Kill(false);
}
// Only sets a flag; position and completedLoops are untouched, so Play does not rewind.
void Tween::Pause() {
    if (auto c = core_.lock()) c->paused = true;
}
void Tween::Play() {
    if (auto c = core_.lock()) c->paused = false;
}
bool Tween::IsActive() const {
    auto c = core_.lock();
    return c && c->IsActive();
}
// Stricter than IsActive: a paused tween, or one that has completed but not been killed, is active
// without playing.
bool Tween::IsPlaying() const {
    auto c = core_.lock();
    return c && c->IsActive() && !c->paused && !c->completed;
}
// Answers false once the core has been released, even if it completed before that. To learn
// reliably that a tween finished, use OnComplete.
bool Tween::IsComplete() const {
    auto c = core_.lock();
    return c && c->completed;
}
// The duration field as it stands, without regard to delay or loops. For a sequence it grows while
// items are being added.
float Tween::Duration() const {
    auto c = core_.lock();
    return c ? c->duration : 0;
}
float Tween::Elapsed() const {
    auto c = core_.lock();
    return c ? static_cast<float>(c->position) : 0;
}
int Tween::CompletedLoops() const {
    auto c = core_.lock();
    return c ? c->completedLoops : 0;
}

// ---- Sequence ----
detail::SequenceCore* Sequence::seq() const {
    // Null once the sequence is killed or started, which makes every building method below a no-op
    // from then on. The raw pointer carries no ownership, so use it only within the calling
    // method.
    auto c = core();
    return c && !c->killed && !c->started ? dynamic_cast<detail::SequenceCore*>(c.get()) : nullptr;
}

// Decides whether t may join this sequence: it must be alive, not started, not already in a
// sequence, and not this sequence itself. out is set even when the answer is false, so callers
// must test the result before using it.
bool Sequence::Adopt(const Tween& t, std::shared_ptr<detail::TweenCore>& out) const {
    out = t.core();
    if (!out || out->killed || out->parent || out->started) return false;
    if (out.get() == core().get()) return false;
    return true;
}

Sequence& Sequence::Append(const Tween& t) {
    std::shared_ptr<detail::TweenCore> c;
    // Starts at the current end of the sequence, which includes any interval appended before.
    if (auto* s = seq(); s && Adopt(t, c)) s->Add(c, s->duration);
    return *this;
}
Sequence& Sequence::Join(const Tween& t) {
    std::shared_ptr<detail::TweenCore> c;
    // Starts together with the item that lastStart refers to, not at the end.
    if (auto* s = seq(); s && Adopt(t, c)) s->Add(c, s->lastStart);
    return *this;
}
Sequence& Sequence::Insert(float at, const Tween& t) {
    std::shared_ptr<detail::TweenCore> c;
    // A negative time is taken as 0, the start of the sequence.
    if (auto* s = seq(); s && Adopt(t, c)) s->Add(c, at < 0 ? 0 : at);
    return *this;
}
Sequence& Sequence::Prepend(const Tween& t) {
    std::shared_ptr<detail::TweenCore> c;
    if (auto* s = seq(); s && Adopt(t, c)) {
        double len = c->FullDuration();
        // Makes room at the front before adding. With items at 0 and 2, a duration of 3 and a new
        // tween of length 1.5, the old items move to 1.5 and 3.5, the duration becomes 4.5 and the
        // new tween takes 0.
        for (auto& it : s->items) it.at += len;
        s->duration += static_cast<float>(len);
        s->Add(c, 0);
        // Add has put the new item at the back of the list; it is moved to the front so that the
        // list order matches the timeline.
        s->items.insert(s->items.begin(), s->items.back());
        s->items.pop_back();
    }
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    // Moves only the end. With a duration of 2 and an interval of 0.5, the next Append starts at
    // 2.5, while a Join still starts at lastStart.
    if (auto* s = seq()) s->duration += seconds < 0 ? 0 : seconds;
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = seq(); s && seconds > 0) {
        // Items, lastStart and duration shift by the same amount, so a later Join still lines up
        // with the same item. Zero or negative seconds skip the whole step.
        for (auto& it : s->items) it.at += seconds;
        s->lastStart += seconds;
        s->duration += seconds;
    }
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> cb) {
    // Placed at the current end, so a tween appended straight afterwards is given the same start
    // time.
    if (auto* s = seq()) s->AddCallback(std::move(cb), s->duration);
    return *this;
}
Sequence& Sequence::InsertCallback(float at, std::function<void()> cb) {
    if (auto* s = seq()) s->AddCallback(std::move(cb), at < 0 ? 0 : at);
    return *this;
}
Sequence& Sequence::PrependCallback(std::function<void()> cb) {
    if (auto* s = seq()) {
        // A callback takes no time, so unlike Prepend nothing is shifted; it is only moved to the
        // front of the list, ahead of other items at 0.
        s->AddCallback(std::move(cb), 0);
        s->items.insert(s->items.begin(), s->items.back());
        s->items.pop_back();
    }
    return *this;
}

}  // namespace engine

/*
 * Gathers helpers for angles, renderers, time, text, deferred calls, tweens, visibility and 2D ray
 * fans. The deferred calls and timed animations pair a public method with a file-local coroutine:
 * the method starts it on a host component, and the coroutine waits, works and then runs the
 * optional callback. Animations hold their objects through engine::Ref and test them again after a
 * wait, because an object can go away between frames. Colour and texture changes go through a
 * property block that is read, altered and written back.
 */
#include "src/framework/Helper/FrameWorkUtility.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/engine/log.h"
#include "platform/render/camera.h"
#include "platform/render/debug_draw.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

using engine::Color;
using engine::Component;
using engine::Quaternion;
using engine::Routine;
using engine::RoutineHandle;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Counts the fixed physics steps of a world (created by the first wait that needs it).
class FixedStepCounter final : public engine::WorldSystem {
public:
    explicit FixedStepCounter(engine::World&) {}
    void OnPhase(engine::FramePhase phase) override {
        // The count only grows, so a waiting routine can compare it with a target worked out when
        // the wait was requested.
        if (phase == engine::FramePhase::FixedStep) ++steps;
    }
    int64_t steps = 0;
};

// The result takes the sign of the first operand: Remainder(-450, 360) is -90. The angle helpers
// below depend on this.
float Remainder(float a, float b) { return std::fmod(a, b); }

void Call(const std::function<void()>& cb) {
    if (cb) cb();
}

// Share of a timed step: frame time over duration; a duration of 0 or less completes at once.
float Share(float duration) {
    // The negated comparison also catches NaN. Callers clamp the infinite share to 1, so their
    // first pass applies the final value and their loop then ends.
    if (!(duration > 0)) return std::numeric_limits<float>::infinity();
    return engine::Time::deltaTime() / duration;
}

// The callback is taken by value so that it lives in the coroutine's own frame; a reference could
// dangle once the caller has returned. The routines below do the same.
Routine EndOfFrameRoutine(std::function<void()> cb) {
    co_await engine::WaitForEndOfFrame{};
    Call(cb);
}

Routine UpdatesRoutine(int updates, std::function<void()> cb) {
    // With 0 or fewer updates the loop is skipped and the callback runs without waiting for a
    // frame.
    for (int i = 0; i < updates; ++i) co_await engine::NextFrame{};
    Call(cb);
}

Routine PhysicsStepsRoutine(FixedStepCounter* counter, int64_t until, std::function<void()> cb) {
    auto reached = [counter, until] { return counter->steps >= until; };
    co_await engine::WaitUntil(reached);
    Call(cb);
}

Routine SecondsRoutine(float seconds, std::function<void()> cb) {
    co_await engine::WaitForSeconds{seconds};
    Call(cb);
}

Routine IntervalRoutine(engine::Ref<Component> host, float seconds, float interval, std::function<void()> cb) {
    co_await engine::WaitForSeconds{seconds};
    // The interval is waited before the callback, so with seconds 2 and interval 0.5 the first
    // call comes after about 2.5 seconds. The loop has no count of its own: it goes on until this
    // test finds the host gone or inactive.
    while (host && host->gameObject().activeInHierarchy()) {
        co_await engine::WaitForSeconds{interval};
        Call(cb);
    }
}

Routine LerpColorRoutine(engine::Ref<engine::Renderer> renderer, Color from, Color to, float duration,
                         std::function<void()> done) {
    if (!renderer) co_return;
    engine::MaterialPropertyBlock block;
    // Read once before the loop, so each write below carries the renderer's other block properties
    // as they were at the start.
    renderer->GetPropertyBlock(block);
    float t = 0;
    while (t < 1) {
        t += Share(duration);
        float s = engine::Mathf::Clamp01(t);
        // Smooths the start and the end of the fade while keeping 0, 0.5 and 1 in place: a linear
        // 0.25 becomes 0.0625 * 2.5 = 0.156.
        s = s * s * (3 - 2 * s);
        block.SetColor("_Color", Color::Lerp(from, to, s));
        // The renderer may have been destroyed during the last wait. Leaving here also skips the
        // done callback.
        if (!renderer) co_return;
        renderer->SetPropertyBlock(block);
        co_await engine::NextFrame{};
    }
    Call(done);
}

Routine ProgressRoutine(engine::Ref<engine::RectTransform> rtf, Vector2 end, float duration) {
    if (!rtf) co_return;
    // The start size is kept fixed and each frame interpolates from it, which makes the growth
    // linear and lands exactly on end when t reaches 1.
    const Vector2 start = rtf->sizeDelta();
    float t = 0;
    while (t < 1) {
        t += Share(duration);
        if (!rtf) co_return;
        rtf->set_sizeDelta(start + (end - start) * engine::Mathf::Clamp01(t));
        co_await engine::NextFrame{};
    }
}

Routine LookAtRoutine(engine::Ref<Transform> tf, engine::Ref<Transform> target, float duration,
                      std::function<void()> done) {
    float t = 0;
    while (t < 1) {
        t += Share(duration);
        if (!tf || !target) co_return;
        Quaternion look = Quaternion::LookRotation(target->position() - tf->position(), Vector3::up());
        // Interpolates from the current rotation, not from the first one, with a share that grows
        // to 1. The direction is recomputed each frame, so a moving target is followed and the
        // last step faces it exactly.
        tf->set_rotation(Quaternion::Slerp(tf->rotation(), look, engine::Mathf::Clamp01(t)));
        co_await engine::NextFrame{};
    }
    Call(done);
}

// Decimal digits of a non-negative whole number with "," between groups of three.
std::string Grouped(const std::string& digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of three: "1234567" has 6 left
        // at index 1 and 3 left at index 4, giving "1,234,567". Testing i > 0 prevents a leading
        // comma for "123456".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string Magnitude(int64_t v) {
    // The magnitude of INT64_MIN does not fit in int64_t: go through the unsigned type.
    uint64_t m = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    return std::to_string(m);
}

std::string ShortestFloat(float v) {
    char buf[64];
    // Without a format or precision, to_chars gives the shortest text that reads back as the same
    // float. It writes no terminator, so the string is built up to res.ptr.
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

// Casts one ray of a fan towards `sample`.
std::vector<engine::RaycastHit2D> CastTowards(Vector2 original, Vector2 sample, int layer, bool all) {
    Vector2 d = sample - original;
    float length = d.Magnitude();
    // A sample almost on top of the origin has no usable direction, so the zero vector stands in
    // for a division by a tiny length.
    Vector2 dir = length < 0.00001f ? Vector2{} : d / length;
    if (all) return engine::Physics2D::RaycastAll(original, dir, length, layer);
    // This branch returns exactly one element, hit or not, which is why callers may use front()
    // without a check.
    std::vector<engine::RaycastHit2D> one;
    one.push_back(engine::Physics2D::Raycast(original, dir, length, layer));
    return one;
}

// The sample points of a fan, or nothing (with a warning) for a spacing that is not positive.
bool FanSamples(Vector2 point1, Vector2 point2, float distance, Vector2& dir, int64_t& count) {
    // The negated comparison refuses NaN as well as zero and negative spacing. In that case dir
    // and count are left untouched.
    if (!(distance > 0)) {
        engine::Debug::LogWarning("MutipleRayCast: the distance between rays must be positive, nothing is cast");
        return false;
    }
    Vector2 d = point2 - point1;
    float length = d.Magnitude();
    dir = length <= 0.00001f ? Vector2{} : d / length;
    // Counts whole steps, so a segment of length 5 with spacing 2 gives 2, meaning samples at 0, 2
    // and 4. The rest up to point2 is not covered here; callers cast at point2 separately.
    double n = std::floor(static_cast<double>(length) / static_cast<double>(distance));
    // A spacing far below the segment's length would give more rays than an int counts.
    count = n >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                      : static_cast<int64_t>(n);
    return true;
}

}  // namespace

// ---- Angles and 2D geometry ----

float FrameWorkUtility::sign(Vector2 p1, Vector2 p2, Vector2 p3) {
    // The cross product of two edges, twice the signed area of the triangle. It is positive when
    // the points run counter-clockwise: (0,0), (1,0), (0,1) gives 1. Points on one line give 0.
    return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
}

bool FrameWorkUtility::PointInTriangle(Vector2 pt, Vector2 v1, Vector2 v2, Vector2 v3) {
    const float d1 = sign(pt, v1, v2), d2 = sign(pt, v2, v3), d3 = sign(pt, v3, v1);
    const bool hasNeg = d1 < 0 || d2 < 0 || d3 < 0;
    const bool hasPos = d1 > 0 || d2 > 0 || d3 > 0;
    // The point is outside only if it lies on different sides of two edges. Testing for mixed
    // signs makes the winding of the corners irrelevant, and a point on an edge, with a 0 among
    // its signs, counts as inside.
    return !(hasNeg && hasPos);
}

Vector3 FrameWorkUtility::WrapRotation(Quaternion rot) {
    Vector3 e = rot.eulerAngles();
    return {WrapAngle(e.x), WrapAngle(e.y), WrapAngle(e.z)};
}

float FrameWorkUtility::WrapAngle(float angle) {
    float a = Remainder(angle, 360);
    // Only remainders above 180 are shifted: 270 becomes -90, while 180 stays 180. A negative
    // remainder is returned as it is.
    return a > 180 ? a - 360 : a;
}

float FrameWorkUtility::UnwrapAngle(float angle) {
    if (angle >= 0) return angle;
    // Turns -90 into 270, and -450 into 270 as well. An exact negative turn such as -360 gives
    // 360, not 0, and angles of 0 or more were already returned unreduced.
    return 360 - Remainder(-angle, 360);
}

// ---- Renderers and materials ----

void FrameWorkUtility::ChangeMaterial(engine::Renderer& rend, std::shared_ptr<engine::Material> mat, int index) {
    // The change is made in a local list and takes effect through set_materials below, so a bad
    // index throws before the renderer is touched.
    auto materials = rend.materials();
    if (index < 0 || static_cast<size_t>(index) >= materials.size())
        throw std::out_of_range("Index was outside the bounds of the array.");
    materials[static_cast<size_t>(index)] = std::move(mat);
    rend.set_materials(std::move(materials));
}

void FrameWorkUtility::ChangeMesh(engine::SkinnedMeshRenderer& rend, std::shared_ptr<engine::Mesh> mesh) {
    rend.sharedMesh = std::move(mesh);
}

void FrameWorkUtility::ChangeTextureProp(engine::Renderer& renderer, std::shared_ptr<engine::Texture> tex) {
    // The property id is looked up on the first call and kept for later ones.
    static const int kMainTex = engine::Shader::PropertyToID("_MainTex");
    engine::MaterialPropertyBlock block;
    // Starting from the renderer's current block keeps the other properties in it when the block
    // is written back.
    renderer.GetPropertyBlock(block);
    block.SetTexture(kMainTex, std::move(tex));
    renderer.SetPropertyBlock(block);
}

void FrameWorkUtility::ChangeColorProp(engine::Renderer& renderer, Color color) {
    static const int kColor = engine::Shader::PropertyToID("_Color");
    engine::MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    block.SetColor(kColor, color);
    renderer.SetPropertyBlock(block);
}

void FrameWorkUtility::SetColor(engine::Renderer& renderer, Color color) {
    engine::MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    block.SetColor("_Color", color);
    renderer.SetPropertyBlock(block);
}

RoutineHandle FrameWorkUtility::LerpColor(Component& self, engine::Renderer& renderer, Color color1, Color color2,
                                          float duration, std::function<void()> OnCompleted) {
    return engine::StartCoroutine(
        self, LerpColorRoutine(engine::Ref<engine::Renderer>(renderer), color1, color2, duration, std::move(OnCompleted)));
}

// ---- Time ----

int64_t FrameWorkUtility::DateTimeToUnix(const Framework::DateTime& MyDateTime) {
    return Framework::TimeUtils::ToEpochTime(MyDateTime);
}

Framework::DateTime FrameWorkUtility::UnixTimeToDateTime(int64_t unixtime) {
    using Framework::DateTime;
    // Years 1 to 9999, the range a date-time holds.
    constexpr int64_t kMinSeconds = -62'135'596'800LL;  // 0001-01-01 00:00:00
    constexpr int64_t kMaxSeconds = 253'402'300'799LL;  // 9999-12-31 23:59:59
    engine::World* w = engine::World::CurrentOrNull();
    const int64_t offset = w ? w->settings().utcOffsetSeconds : 0;
    // The limits are shifted by the offset instead of adding it to the input, so an extreme input
    // cannot overflow before it is refused. With an offset of 3600 the largest accepted value is
    // 253402297199.
    if (unixtime < kMinSeconds - offset || unixtime > kMaxSeconds - offset)
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    return DateTime{DateTime::UnixEpochTicks + (unixtime + offset) * DateTime::TicksPerSecond,
                    Framework::DateTimeKind::Local};
}

Framework::TimeSpan FrameWorkUtility::GetTimeSpan(const Framework::DateTime& to, const Framework::DateTime& from) {
    constexpr int64_t kTicksPerDay = Framework::DateTime::TicksPerSecond * 86400;
    // Dividing each side first drops the time of day, so the result is the difference in calendar
    // days: from 23:59 to 00:01 the next day counts as one full day.
    return Framework::TimeSpan((to.Ticks / kTicksPerDay - from.Ticks / kTicksPerDay) * kTicksPerDay);
}

// ---- Text ----

std::string FrameWorkUtility::ToString(int64_t num) {
    const std::string minus = num < 0 ? "-" : "";
    if (num >= -10000 && num <= 10000) return std::to_string(num);
    // From here on digits are cut off, not rounded: 12345 gives "12,000", 1999999 gives "1M" and
    // -2500000000 gives "-2B". Magnitude drops the sign, so minus puts it back.
    if (num >= -999999 && num <= 999999) return minus + Grouped(Magnitude(num / 1000 * 1000));
    if (num >= -999999999 && num <= 999999999) return minus + Magnitude(num / 1000000) + "M";
    return minus + Magnitude(num / 1000000000) + "B";
}

std::string FrameWorkUtility::ToPercent(double num, int digit) {
    digit = std::clamp(digit, 0, 15);
    double value = num * 100;
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "∞" : "-∞");
    const double scale = std::pow(10.0, digit);
    // Halves away from zero; beyond 1e15 a double holds no fraction to round.
    double rounded = std::fabs(value) < 1e15 ? std::round(std::fabs(value) * scale) / scale : std::fabs(value);
    // Large enough for the longest result: the greatest double has 309 digits before the point,
    // and at most 15 follow it.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", digit, rounded);
    std::string text(buf);
    // Only the whole part is grouped. A num of 12.34567 with one digit is 1234.567, rounds to
    // 1234.6 and ends as "1,234.6%". With no digits there is no point, so whole takes the entire
    // text.
    std::string whole = text.substr(0, text.find('.'));
    std::string fraction = text.size() > whole.size() ? text.substr(whole.size()) : "";
    // The sign is dropped when the value rounds to zero, so -0.0001 with one digit prints "0.0%"
    // and not "-0.0%".
    const bool negative = value < 0 && rounded != 0;
    return (negative ? "-" : "") + Grouped(whole) + fraction + "%";
}

std::string FrameWorkUtility::IntToBinaryString(int input, int stringLength) {
    // As an unsigned value the shift brings in zeros, so the loop ends for negative input too; -1
    // gives 32 ones. The loop body runs at least once, which makes 0 print "0".
    uint32_t bits = static_cast<uint32_t>(input);
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + (bits & 1u)));
        bits >>= 1;
    } while (bits != 0);
    // Pads but does not cut: 5 with length 8 gives "00000101", and with length 2 still "101".
    if (stringLength > static_cast<int>(digits.size()))
        digits.insert(0, static_cast<size_t>(stringLength) - digits.size(), '0');
    return digits;
}

std::string FrameWorkUtility::LogVector2(Vector2 vector2) {
    return ShortestFloat(vector2.x) + "  " + ShortestFloat(vector2.y);
}

// ---- Deferred calls ----

RoutineHandle FrameWorkUtility::OnEndOfFrame(Component& self, std::function<void()> Callback) {
    return engine::StartCoroutine(self, EndOfFrameRoutine(std::move(Callback)));
}

RoutineHandle FrameWorkUtility::OnUpdate(Component& self, std::function<void()> Callback) {
    return InUpdates(self, 1, std::move(Callback));
}

RoutineHandle FrameWorkUtility::InUpdates(Component& self, int updates, std::function<void()> Callback) {
    return engine::StartCoroutine(self, UpdatesRoutine(updates, std::move(Callback)));
}

RoutineHandle FrameWorkUtility::OnPhysicsStep(Component& self, std::function<void()> Callback) {
    return InPhysicsSteps(self, 1, std::move(Callback));
}

RoutineHandle FrameWorkUtility::InPhysicsSteps(Component& self, int ticks, std::function<void()> Callback) {
    auto& counter = self.world().System<FixedStepCounter>();
    // The target is fixed at the moment of the call: with 40 steps counted and ticks 3, the
    // callback waits for step 43. With ticks 0 the condition already holds.
    return engine::StartCoroutine(self, PhysicsStepsRoutine(&counter, counter.steps + ticks, std::move(Callback)));
}

RoutineHandle FrameWorkUtility::InSeconds(Component& self, float seconds, std::function<void()> Callback) {
    return engine::StartCoroutine(self, SecondsRoutine(seconds, std::move(Callback)));
}

RoutineHandle FrameWorkUtility::InSecondsInterval(Component& self, float seconds, float interval,
                                                  std::function<void()> Callback) {
    return engine::StartCoroutine(self,
                                  IntervalRoutine(engine::Ref<Component>(self), seconds, interval, std::move(Callback)));
}

// ---- Tweens and turning ----

void FrameWorkUtility::DoTransform(Transform& tf, Transform& target, float duration, float delay,
                                   std::function<void()> OnCompleted) {
    // The target's position and angles are read once, here, so a target that moves later is not
    // followed. Both tweens get the same duration and delay, so the completion callback is
    // attached to the rotation alone and runs once.
    engine::Tween::Move(tf, target.position(), duration).SetDelay(delay);
    auto rotate = engine::Tween::Rotate(tf, target.eulerAngles(), duration).SetDelay(delay);
    if (OnCompleted) rotate.OnComplete(std::move(OnCompleted));
}

void FrameWorkUtility::DoLocalTransform(Transform& tf, Transform& target, float duration, float delay,
                                        std::function<void()> OnCompleted) {
    // Local values are carried over as plain numbers, so the two objects coincide in the world
    // only if their parents' transforms agree.
    engine::Tween::LocalMove(tf, target.localPosition(), duration).SetDelay(delay);
    auto rotate = engine::Tween::LocalRotate(tf, target.localEulerAngles(), duration).SetDelay(delay);
    if (OnCompleted) rotate.OnComplete(std::move(OnCompleted));
}

void FrameWorkUtility::PunchScaleEffect(Transform* target, float punch, engine::Ease ease) {
    if (!target) return;
    // Earlier tweens of the target are ended first, so that a new punch does not compete with one
    // still changing the scale.
    engine::Tween::Kill(*target, false);
    engine::Tween::PunchScale(*target, {punch, punch, punch}, 0.15f, 2, 1).SetEase(ease);
}

void FrameWorkUtility::DOProgress(engine::RectTransform& rtf, float max, float percent, Component* host,
                                  float duration) {
    // Only the width changes. The percent is a fraction and is not clamped: max 200 with 0.25
    // gives a width of 50.
    const Vector2 end{max * percent, rtf.sizeDelta().y};
    if (!(duration > 0)) {
        rtf.set_sizeDelta(end);
        return;
    }
    // A host is needed only for the timed case, since it runs the coroutine. Without one the bar
    // keeps its present size.
    if (!host) {
        engine::Debug::LogError("DOProgress: a host component is needed to animate the bar over time");
        return;
    }
    engine::StartCoroutine(*host, ProgressRoutine(engine::Ref<engine::RectTransform>(rtf), end, duration));
}

RoutineHandle FrameWorkUtility::SmoothLookAtInSeconds(Component& self, Transform& tf, Transform& target, float duration,
                                                      std::function<void()> OnCompleted) {
    return engine::StartCoroutine(self, LookAtRoutine(engine::Ref<Transform>(tf), engine::Ref<Transform>(target),
                                                      duration, std::move(OnCompleted)));
}

void FrameWorkUtility::SmoothLookAt(Transform& tf, const Transform& target, float damping) {
    Quaternion look = Quaternion::LookRotation(target.position() - tf.position(), Vector3::up());
    // Meant to be repeated each frame: a call covers deltaTime * damping of the turn still left.
    // At 0.02 seconds and damping 5 that is a tenth, so the turn slows as it nears the target.
    tf.set_rotation(Quaternion::Slerp(tf.rotation(), look, engine::Time::deltaTime() * damping));
}

// ---- Chance and sequences ----

bool FrameWorkUtility::GetRating(float target) { return target >= engine::Random::value(); }

std::pair<uint64_t, uint64_t> FrameWorkUtility::RandomKey128() {
    auto& rng = engine::World::Current().random();
    // Needs a current World. The two draws are separate statements so that their order is fixed,
    // and the same generator state gives the same pair.
    uint64_t hi = rng();
    uint64_t lo = rng();
    return {hi, lo};
}

uint64_t FrameWorkUtility::NewSeed() {
    engine::World* w = engine::World::CurrentOrNull();
    // Without a World the seed is a constant, so callers then get the same one each time.
    return w ? w->random()() : 0x9E3779B97F4A7C15ull;
}

// ---- Objects, canvas groups and visibility ----

void FrameWorkUtility::SetLayerRecursively(engine::GameObject& obj, int layer) {
    obj.set_layer(layer);
    // Goes down the whole hierarchy, with one level of recursion for each level of children.
    for (Transform* child : obj.transform().children()) SetLayerRecursively(child->gameObject(), layer);
}

void FrameWorkUtility::IsVisible(engine::CanvasGroup* canvasGroup, bool isVisible, float minAlpha) {
    if (!canvasGroup) return;
    // A minAlpha above 0 leaves a hidden group faintly drawn, but it stops blocking ray casts all
    // the same.
    canvasGroup->set_alpha(isVisible ? 1 : minAlpha);
    canvasGroup->blocksRaycasts = isVisible;
}

void FrameWorkUtility::SetActive(engine::CanvasGroup& canvasGroup, bool isActive) {
    canvasGroup.set_alpha(isActive ? 1 : 0);
    canvasGroup.blocksRaycasts = isActive;
}

bool FrameWorkUtility::IsVisible(const engine::Camera& camera, Vector3 position) {
    Vector3 v = camera.WorldToViewportPoint(position);
    // Requiring z > 0 rejects points behind the camera, whose x and y can still fall within 0 to
    // 1. The borders count as visible, and objects in between are not considered.
    return v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

bool FrameWorkUtility::IsObjectVisible(const engine::Camera& camera, const engine::Renderer& renderer) {
    // Tests the renderer's bounding box, so the answer can be true while the mesh itself lies just
    // outside the view.
    return engine::GeometryUtility::TestPlanesAABB(camera.CalculateFrustumPlanes(), renderer.bounds());
}

// ---- Fans of 2D ray casts ----

engine::RaycastHit2D FrameWorkUtility::MutipleRayCast(Vector2 original, Vector2 point1, Vector2 point2, float distance,
                                                      int layer) {
    Vector2 dir;
    int64_t n = 0;
    if (!FanSamples(point1, point2, distance, dir, n)) return {};
    for (int64_t i = 0; i <= n; ++i) {
        Vector2 sample = point1 + dir * (static_cast<float>(i) * distance);
        engine::RaycastHit2D hit = CastTowards(original, sample, layer, false).front();
        // The first hit in fan order from point1 wins, even if a later ray would hit something
        // nearer.
        if (hit.collider) return hit;
    }
    // Covers the rest of the segment that whole steps left out. Its result is returned hit or not,
    // so callers must check the collider.
    return CastTowards(original, point2, layer, false).front();
}

void FrameWorkUtility::MutipleRayCastAll(std::vector<engine::RaycastHit2D>* result, Vector2 original, Vector2 point1,
                                         Vector2 point2, float distance, int layer) {
    if (!result) return;
    // Cleared before the spacing is checked, so a refused spacing leaves an empty list and not old
    // hits.
    result->clear();
    Vector2 dir;
    int64_t n = 0;
    if (!FanSamples(point1, point2, distance, dir, n)) return;
    auto collect = [&](Vector2 sample) {
        for (const auto& hit : CastTowards(original, sample, layer, true)) {
            if (!hit.collider) continue;
            // Neighbouring rays often strike the same collider. Only the first hit of each is
            // kept, so its point belongs to the ray nearest point1.
            bool known = std::any_of(result->begin(), result->end(),
                                     [&](const engine::RaycastHit2D& h) { return h.collider == hit.collider; });
            if (!known) result->push_back(hit);
        }
    };
    for (int64_t i = 0; i <= n; ++i) collect(point1 + dir * (static_cast<float>(i) * distance));
    collect(point2);
}

// ---- Diagnostics ----

void FrameWorkUtility::Log(const std::exception& excep) { engine::Debug::LogError(std::string("[Exception]") + excep.what()); }

void FrameWorkUtility::DrawPlane(Vector3 normal, Vector3 position) {
    const float s = normal.Magnitude();
    const Vector3 unit = normal.Normalized();
    // The cross product gives a direction lying in the plane. Crossing forward with itself would
    // give zero, so up is used when the normal points forward.
    Vector3 v = unit != Vector3::forward() ? Vector3::Cross(normal, Vector3::forward()).Normalized()
                                           : Vector3::Cross(normal, Vector3::up()).Normalized();
    // Half a diagonal is as long as the normal: a normal of length 2 draws a square with diagonals
    // of 4.
    v = v * s;
    const Vector3 c0 = position + v, c2 = position - v;
    // A quarter turn about the normal gives the other diagonal, so c0 to c3 go round the square in
    // order.
    const Vector3 w = Quaternion::AngleAxis(90, normal) * v;
    const Vector3 c1 = position + w, c3 = position - w;
    const Color green{0, 1, 0, 1};
    // The first two pairs are the diagonals, the other four the sides.
    const std::pair<Vector3, Vector3> lines[] = {{c0, c2}, {c1, c3}, {c0, c1}, {c1, c2}, {c2, c3}, {c3, c0}};
    for (const auto& [a, b] : lines) engine::Debug::DrawLine(a, b, green, 100);
    engine::Debug::DrawRay(position, normal, Color{1, 0, 0, 1});
}

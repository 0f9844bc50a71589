#pragma once
// FrameWorkUtility: small stateless operations offered to every component: angle and triangle
// arithmetic, renderer tweaks, time conversions, number texts, enumeration parsing, deferred calls
// on a host component, tween shortcuts, random picks, canvas-group and visibility tests, fans of
// 2D ray casts and two diagnostics.
//
// A host component runs the timed routines: they advance on the frame loop and end when the host's
// object is deactivated or destroyed (see platform/engine/routine.h). Every routine-starting
// operation returns the routine's handle, through which the host can stop it early. A host whose
// object is inactive cannot start one (the engine logs it; the handle is empty).
//
// Errors that reach the caller: ParseEnum / ToEnum of a text that names no member
// (std::invalid_argument "Requested value '<text>' was not found."), PickRandom of an empty source
// (std::logic_error "Sequence contains no elements"), ChangeMaterial with an index outside the
// renderer's materials (std::out_of_range; the renderer keeps its materials).
#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/world.h"
#include "platform/physics2d/physics2d.h"
#include "platform/render/texture.h"
#include "platform/tween/ease.h"
#include "src/framework/Helper/EnumHelper.h"
#include "src/framework/Helper/TimeUtils.h"

namespace engine {
class CanvasGroup;
class Camera;
class Material;
class Renderer;
class RectTransform;
class SkinnedMeshRenderer;
struct Mesh;
}  // namespace engine

class FrameWorkUtility {
public:
    // ---- Angles and 2D geometry (degrees; remainders keep the dividend's sign) ----
    // Twice the signed area of the triangle p1, p2, p3.
    static float sign(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3);
    // Edges and corners count as inside, whatever the winding.
    static bool PointInTriangle(engine::Vector2 pt, engine::Vector2 v1, engine::Vector2 v2, engine::Vector2 v3);
    // The rotation's Euler angles, each wrapped into (-180, 180].
    static engine::Vector3 WrapRotation(engine::Quaternion rot);
    // remainder(angle, 360), minus 360 when above 180: 270 gives -90, -270 stays -270.
    static float WrapAngle(float angle);
    // Non-negative angles unchanged; otherwise 360 - remainder(-angle, 360): -90 gives 270.
    static float UnwrapAngle(float angle);

    // ---- Renderers and materials ----
    // Replaces entry `index` of the renderer's own material instances.
    static void ChangeMaterial(engine::Renderer& rend, std::shared_ptr<engine::Material> mat, int index = 0);
    static void ChangeMesh(engine::SkinnedMeshRenderer& rend, std::shared_ptr<engine::Mesh> mesh);
    // Per-renderer overrides (the material is not changed): "_MainTex" and "_Color" by property id,
    // SetColor "_Color" by name.
    static void ChangeTextureProp(engine::Renderer& renderer, std::shared_ptr<engine::Texture> tex);
    static void ChangeColorProp(engine::Renderer& renderer, engine::Color color);
    static void SetColor(engine::Renderer& renderer, engine::Color color);
    // A smooth-step fade of the renderer's "_Color" override from color1 to color2 over `duration`
    // seconds of game time, one step per frame; OnCompleted one frame after the last step. With a
    // duration of 0 (or less) the first step already shows color2.
    static engine::RoutineHandle LerpColor(engine::Component& self, engine::Renderer& renderer, engine::Color color1,
                                           engine::Color color2, float duration = 0,
                                           std::function<void()> OnCompleted = {});

    // ---- Time ----
    // Whole seconds from 1970-01-01 00:00:00 to the date-time, truncated toward zero; the kind is
    // not converted.
    static int64_t DateTimeToUnix(const Framework::DateTime& MyDateTime);
    // 1970-01-01 00:00:00 UTC plus `unixtime` seconds, in the device's local time. Throws
    // std::out_of_range for a moment outside the years 1 to 9999.
    static Framework::DateTime UnixTimeToDateTime(int64_t unixtime);
    // The calendar date of `to` minus that of `from`: whole days.
    static Framework::TimeSpan GetTimeSpan(const Framework::DateTime& to, const Framework::DateTime& from);

    // ---- Text (invariant culture) ----
    // Up to 10000 in size: the digits; up to 999999: whole thousands with group separators
    // ("12,000"); up to 999999999: whole millions ("25M"); beyond: whole billions ("2B").
    static std::string ToString(int64_t num);
    // num as a percentage with `digit` decimals (rounded half away from zero, group separators),
    // blanks removed: 0.125 with 1 gives "12.5%". `digit` is kept within 0..15.
    static std::string ToPercent(double num, int digit = 0);
    // Base-2 digits (a negative input gives its 32-bit two's complement), padded with 0 on the left
    // to stringLength; a longer result is not cut.
    static std::string IntToBinaryString(int input, int stringLength);
    // x and y in the shortest form that reads back the same, joined by two blanks.
    static std::string LogVector2(engine::Vector2 vector2);

    // ---- Enumerations: the member named `value`, ignoring case ----
    template <Framework::NamedEnum T>
    static T ParseEnum(std::string_view value) {
        for (const auto& e : EnumNameTable(T{}))
            if (Framework::detail::EqualsIgnoreCase(e.name, value)) return e.value;
        throw std::invalid_argument("Requested value '" + std::string(value) + "' was not found.");
    }
    template <Framework::NamedEnum T>
    static T ToEnum(std::string_view value) { return ParseEnum<T>(value); }

    // ---- Deferred calls on a host (the callback may be empty: the wait still runs) ----
    // At the end of the current frame.
    static engine::RoutineHandle OnEndOfFrame(engine::Component& self, std::function<void()> Callback);
    static engine::RoutineHandle OnUpdate(engine::Component& self, std::function<void()> Callback);
    // After `updates` frames; at once, inside the call, for 0 or less.
    static engine::RoutineHandle InUpdates(engine::Component& self, int updates, std::function<void()> Callback);
    static engine::RoutineHandle OnPhysicsStep(engine::Component& self, std::function<void()> Callback);
    // After `ticks` fixed physics steps (counted from the call; the call comes in the frame of the
    // last one, after its fixed steps).
    static engine::RoutineHandle InPhysicsSteps(engine::Component& self, int ticks, std::function<void()> Callback);
    // After `seconds` of game time.
    static engine::RoutineHandle InSeconds(engine::Component& self, float seconds, std::function<void()> Callback);
    // Waits `seconds`, then, while the host's object is active: waits `interval` and calls.
    static engine::RoutineHandle InSecondsInterval(engine::Component& self, float seconds, float interval,
                                                   std::function<void()> Callback);

    // ---- Tweens and turning ----
    // Tweens tf's world (local) position and rotation to those `target` has now, over `duration`
    // after `delay`, with the default ease; OnCompleted when the rotation tween completes.
    static void DoTransform(engine::Transform& tf, engine::Transform& target, float duration, float delay = 0,
                            std::function<void()> OnCompleted = {});
    static void DoLocalTransform(engine::Transform& tf, engine::Transform& target, float duration, float delay = 0,
                                 std::function<void()> OnCompleted = {});
    // Nothing without a target; otherwise kills its tweens (not completing them) and punches its
    // scale by (punch, punch, punch) over 0.15 s, vibrato 2, elasticity 1.
    static void PunchScaleEffect(engine::Transform* target, float punch = 0.17f,
                                 engine::Ease ease = engine::Ease::Linear);
    // The bar's width (its size delta's x) becomes max * percent: at once, or over `duration`
    // seconds of game time on `host` (linear, the height kept). A duration without a host logs an
    // error and changes nothing.
    static void DOProgress(engine::RectTransform& rtf, float max, float percent, engine::Component* host = nullptr,
                           float duration = 0);
    // Turns tf towards target over `duration` (each frame from the rotation reached, by the share
    // of the time run), ending exactly on the look rotation; then OnCompleted.
    static engine::RoutineHandle SmoothLookAtInSeconds(engine::Component& self, engine::Transform& tf,
                                                       engine::Transform& target, float duration,
                                                       std::function<void()> OnCompleted = {});
    // One per-frame step towards the look rotation, by frame time * damping.
    static void SmoothLookAt(engine::Transform& tf, const engine::Transform& target, float damping);

    // ---- Chance and sequences (the world's shared generator) ----
    // A chance of `target` (0..1).
    static bool GetRating(float target);
    template <class T>
    static T PickRandom(const std::vector<T>& source) {
        if (source.empty()) throw std::logic_error("Sequence contains no elements");
        return PickRandom(source, 1).front();
    }
    // The first `count` elements of Shuffle(source) (fewer when the source is shorter).
    template <class T>
    static std::vector<T> PickRandom(const std::vector<T>& source, int count) {
        std::vector<T> shuffled = Shuffle(source);
        if (count < 0) count = 0;
        if (static_cast<size_t>(count) < shuffled.size()) shuffled.resize(static_cast<size_t>(count));
        return shuffled;
    }
    // A new order of the elements, each sorted by a fresh random 128-bit key; each call gives a new
    // order.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& source) {
        std::vector<std::pair<std::pair<uint64_t, uint64_t>, size_t>> keys;
        keys.reserve(source.size());
        for (size_t i = 0; i < source.size(); ++i) keys.push_back({RandomKey128(), i});
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> out;
        out.reserve(source.size());
        for (const auto& k : keys) out.push_back(source[k.second]);
        return out;
    }
    // In place, Fisher-Yates with a newly seeded generator: for n from the count down to 2, swap
    // the element at a k drawn in [0, n) with the one at n - 1.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        std::mt19937_64 rng(NewSeed());
        for (size_t n = list.size(); n > 1; --n) {
            std::uniform_int_distribution<size_t> pick(0, n - 1);
            std::swap(list[pick(rng)], list[n - 1]);
        }
    }

    // ---- Objects, canvas groups and visibility ----
    static void SetLayerRecursively(engine::GameObject& obj, int layer);
    // Nothing without a group; alpha 1 (or minAlpha), blocking the pointer only when visible.
    static void IsVisible(engine::CanvasGroup* canvasGroup, bool isVisible, float minAlpha = 0);
    static void SetActive(engine::CanvasGroup& canvasGroup, bool isActive);
    // In front of the camera and inside its viewport (edges included).
    static bool IsVisible(const engine::Camera& camera, engine::Vector3 position);
    static bool IsObjectVisible(const engine::Camera& camera, const engine::Renderer& renderer);

    // ---- Fans of 2D ray casts ----
    // Rays from `original` towards points every `distance` along point1 -> point2, then point2
    // itself. MutipleRayCast: the first hit with a collider, else the last ray's (maybe empty)
    // result. MutipleRayCastAll (nothing without a list): the list cleared, then every hit of every
    // ray, one per collider, in casting order. A distance of 0 or less (or not a number) casts
    // nothing and logs a warning: an empty hit, an emptied list.
    static engine::RaycastHit2D MutipleRayCast(engine::Vector2 original, engine::Vector2 point1,
                                               engine::Vector2 point2, float distance, int layer);
    static void MutipleRayCastAll(std::vector<engine::RaycastHit2D>* result, engine::Vector2 original,
                                  engine::Vector2 point1, engine::Vector2 point2, float distance, int layer);

    // ---- Diagnostics ----
    // The exception's message as an error: "[Exception]<message>".
    static void Log(const std::exception& excep);
    // A plane's outline (green, 100 s) and its normal (red, one frame) as debug lines.
    static void DrawPlane(engine::Vector3 normal, engine::Vector3 position);

private:
    static std::pair<uint64_t, uint64_t> RandomKey128();
    static uint64_t NewSeed();
};

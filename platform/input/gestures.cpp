/*
 * Plays a player's touches by queuing pointer commands on PointerDriver and stepping the world
 * after each one. World-point gestures are converted by Screen first, then carried out by the
 * screen-point methods. The pointer's position lives in PointerDriver, so a move starts wherever
 * the last command left it. When a point cannot be converted, the gesture is logged and dropped,
 * but the chain carries on with the next call.
 */
#include "platform/input/gestures.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <cstdio>

#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/input/world_pointer.h"
#include "platform/physics2d/collider2d.h"
#include "platform/ui/rect_transform.h"

namespace engine {

namespace {
std::string PointText(Vector2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", p.x, p.y);
    return buf;
}
}  // namespace

// The world pointer has to exist before the first Step, or the frame that applies a press would
// have no system to pass it to colliders.
Gestures::Gestures(World& world, float dt) : world_(world), dt_(dt) { WorldPointer::Install(world); }

bool Gestures::ToScreen(Vector3 world, Vector2& screen) const {
    return WorldPointer::Install(world_).WorldToScreen(world, screen);
}

bool Gestures::ToWorld(Vector2 screen, Vector3& world) const {
    return WorldPointer::Install(world_).ScreenToWorld(screen, world);
}

bool Gestures::Screen(Vector2 world, Vector2& screen) const {
    if (ToScreen(Vector3(world), screen)) return true;
    Debug::LogError("[Gestures] No main camera: cannot reach world point " + PointText(world));
    return false;
}

Vector2 Gestures::PointOf(const GameObject& go) {
    for (Collider2D* c : go.GetComponents<Collider2D>())
        if (c->IsActiveInPhysics()) return c->bounds().center.xy();
    return go.transform().position().xy();
}

// Fails both without a RectTransform and when that has no screen rectangle; `screen` is left
// untouched either way.
bool Gestures::ScreenCenterOf(const GameObject& uiObject, Vector2& screen) {
    auto* rt = uiObject.GetComponent<RectTransform>();
    if (!rt) return false;
    std::optional<Rect> r = rt->GetScreenRect();
    if (!r) return false;
    screen = r->center();
    return true;
}

void Gestures::Step() { world_.Step(dt_); }

Gestures& Gestures::PressScreen(Vector2 screen) {
    PointerDriver::Press(screen);
    Step();
    return *this;
}

Gestures& Gestures::Press(Vector2 world) {
    Vector2 s;
    if (Screen(world, s)) PressScreen(s);
    return *this;
}

Gestures& Gestures::MoveToScreen(Vector2 screen, int frames) {
    // Zero or negative counts become one frame, which avoids dividing by zero and still brings the
    // pointer to the target.
    frames = std::max(1, frames);
    Vector2 from = PointerDriver::Position();
    for (int i = 1; i <= frames; ++i) {
        // Each point is taken from the fixed start, not from the previous point, so steps stay
        // even: x from 0 to 100 in 4 frames gives 25, 50, 75, 100.
        PointerDriver::Move(Vector2::Lerp(from, screen, static_cast<float>(i) / static_cast<float>(frames)));
        Step();
    }
    return *this;
}

Gestures& Gestures::MoveTo(Vector2 world, int frames) {
    Vector2 s;
    if (Screen(world, s)) MoveToScreen(s, frames);
    return *this;
}

Gestures& Gestures::Release() {
    PointerDriver::Release();
    Step();
    return *this;
}

Gestures& Gestures::TapScreen(Vector2 screen) { return PressScreen(screen).Release(); }

Gestures& Gestures::Tap(Vector2 world) {
    Vector2 s;
    if (Screen(world, s)) TapScreen(s);
    return *this;
}

Gestures& Gestures::TapUI(const GameObject& uiObject) {
    Vector2 s;
    if (!ScreenCenterOf(uiObject, s)) {
        Debug::LogError("[Gestures] '" + uiObject.name() + "' is not on screen");
        return *this;
    }
    return TapScreen(s);
}

Gestures& Gestures::HoldScreen(Vector2 screen, float seconds) {
    PressScreen(screen);
    Wait(seconds);
    return Release();
}

Gestures& Gestures::Hold(Vector2 world, float seconds) {
    Vector2 s;
    if (Screen(world, s)) HoldScreen(s, seconds);
    return *this;
}

Gestures& Gestures::Drag(Vector2 fromWorld, Vector2 toWorld, int frames) {
    Vector2 a, b;
    // Both ends are converted before the press, so a failed conversion cannot leave the pointer
    // held down.
    if (!Screen(fromWorld, a) || !Screen(toWorld, b)) return *this;
    PressScreen(a);
    MoveToScreen(b, frames);
    return Release();
}

Gestures& Gestures::DragObject(const GameObject& go, Vector2 toWorld, int frames) {
    return Drag(PointOf(go), toWorld, frames);
}

// Converts the whole path before pressing. Three points at 10 frames each take 1 + 2 * 10 + 1 = 22
// frames; a single point is just a tap.
Gestures& Gestures::Sweep(const std::vector<Vector2>& worldPath, int framesPerSegment) {
    if (worldPath.empty()) return *this;
    std::vector<Vector2> screens;
    for (Vector2 p : worldPath) {
        Vector2 s;
        if (!Screen(p, s)) return *this;
        screens.push_back(s);
    }
    PressScreen(screens[0]);
    for (size_t i = 1; i < screens.size(); ++i) MoveToScreen(screens[i], framesPerSegment);
    return Release();
}

Gestures& Gestures::Frames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
    return *this;
}

Gestures& Gestures::Wait(float seconds) {
    // Whole frames, rounded the way the world counts time (1 s at 1/60 is 60 frames).
    int frames = static_cast<int>(std::floor(seconds / dt_ + 1e-4f));
    return Frames(frames);
}

// With 0.5 s at 1/60 this makes up to 30 steps and 31 tests; the last test sees the result of the
// final step. A limit of 0 tests once without stepping.
bool Gestures::WaitUntil(const std::function<bool()>& pred, float maxSeconds) {
    int frames = static_cast<int>(std::floor(maxSeconds / dt_ + 1e-4f));
    for (int i = 0; i < frames; ++i) {
        if (pred()) return true;
        Step();
    }
    return pred();
}

}  // namespace engine

#pragma once
// Gestures: a player's touches, driven through the simulated pointer frame by frame. Tests and the
// levels' playthroughs use it; it calls no game code, only the pointer driver and World::Step.
//
//     engine::Gestures g(world);
//     g.TapUI(*itemButton).Wait(0.6f);                 // tap a UI button, let the tool slide in
//     g.DragObject(*tool, target->transform().position(), 30);
//     g.Hold({0, 1}, 2.0f);                            // hold still for 2 s, then lift
//
// Every press, move and release is queued on engine::PointerDriver and applied at the start of the
// next frame, so each of them is followed by one World::Step (dt). Counting frames:
//   Press / PressScreen      1 frame (the "went down" frame)
//   MoveTo(p, n)             n frames, evenly spaced towards p (the last one at p)
//   Release                  1 frame (the "went up" frame)
//   Tap                      Press + Release = 2 frames
//   Drag(a, b, n)            Press at a + MoveTo(b, n) + Release = n + 2 frames
//   Hold(p, s)               Press + s seconds held + Release
// World points become screen points through the main camera at depth 0; without a main camera a
// world-point gesture logs "[Gestures] No main camera: cannot reach world point (x, y)" and does
// nothing. The world must be the current one (World::Current()), as the pointer driver's is.
#include <functional>
#include <vector>

#include "platform/engine/world.h"

namespace engine {

class Gestures {
public:
    explicit Gestures(World& world, float dt = 1.0f / 60.0f);

    World& world() const { return world_; }
    float dt() const { return dt_; }
    void set_dt(float dt) { dt_ = dt; }

    // ---- Points ----
    // The screen point of a world point through the main camera (false without one).
    bool ToScreen(Vector3 world, Vector2& screen) const;
    // The world point (depth 0 in front of the main camera) of a screen point.
    bool ToWorld(Vector2 screen, Vector3& world) const;
    // Where to touch an object: the centre of its first active 2D collider's bounds, else its
    // position.
    static Vector2 PointOf(const GameObject& go);
    // The centre of a UI object's screen rectangle (false when it has none on screen).
    static bool ScreenCenterOf(const GameObject& uiObject, Vector2& screen);

    // ---- Single steps ----
    Gestures& Press(Vector2 world);
    Gestures& PressScreen(Vector2 screen);
    Gestures& MoveTo(Vector2 world, int frames = 1);
    Gestures& MoveToScreen(Vector2 screen, int frames = 1);
    Gestures& Release();

    // ---- Whole gestures ----
    Gestures& Tap(Vector2 world);
    Gestures& TapScreen(Vector2 screen);
    // Taps the centre of a UI object's screen rectangle (a button of the item bar, a popup's...).
    // Logs "[Gestures] '<name>' is not on screen" and does nothing when it has no rectangle.
    Gestures& TapUI(const GameObject& uiObject);
    Gestures& Hold(Vector2 world, float seconds);
    Gestures& HoldScreen(Vector2 screen, float seconds);
    Gestures& Drag(Vector2 fromWorld, Vector2 toWorld, int frames = 20);
    // Drags an object from where it is (PointOf) to a world point.
    Gestures& DragObject(const GameObject& go, Vector2 toWorld, int frames = 20);
    // Presses at the first point, moves through the others (framesPerSegment each), releases.
    Gestures& Sweep(const std::vector<Vector2>& worldPath, int framesPerSegment = 10);

    // ---- Time ----
    Gestures& Frames(int frames);
    Gestures& Wait(float seconds);
    // Steps until pred() holds (tested before each frame) or maxSeconds pass; whether it held.
    bool WaitUntil(const std::function<bool()>& pred, float maxSeconds);

private:
    bool Screen(Vector2 world, Vector2& screen) const;
    void Step();
    World& world_;
    float dt_;
};

}  // namespace engine

#pragma once
// The world half of the simulated pointer: presses on 2D colliders.
//
// Every frame, in FramePhase::Input and after the UI event system (so components can ask it
// whether the pointer is over the UI), it reads the primary pointer (platform/engine/input.h):
// - on the frame the pointer goes down, it turns the screen point into a world point through the
//   main camera (the enabled camera tagged "MainCamera") at depth 0 and picks, among the colliders
//   active in physics under that point whose layer the camera sees (the "Ignore Raycast" layer
//   excepted), the one nearest the camera, then the one drawn on top (sorting layer and order of
//   its object, see EffectiveSorting), then the last in hierarchy order. The pressed object is that
//   collider's rigid body's object when it is attached to one (a tool's tip presses the tool),
//   otherwise the collider's own. Every enabled component of the pressed object hears
//   OnPointerDown (GameObject::SendPointerDown). Presses over the UI reach colliders too:
//   components test "over the UI" themselves.
// - on the frame the pointer goes up, the object that was pressed hears OnPointerUp, wherever the
//   pointer is now, if it still exists and is active.
// Without a main camera a press reaches no collider.
#include "platform/engine/world.h"
#include "platform/physics2d/collider2d.h"

namespace engine {

class Camera;

class WorldPointer : public WorldSystem {
public:
    explicit WorldPointer(World& world);

    // The world pointer of a world (created, after the UI event system, on first use).
    static WorldPointer& Install(World& world);

    // The collider a press at this screen point would hit now (nothing when none).
    Collider2D* PickAtScreen(Vector2 screen) const;
    Collider2D* PickAtWorld(Vector2 world) const;
    // The object a press on this collider goes to.
    static GameObject& PressTarget(Collider2D& collider);
    // The object pressed and not yet released (nothing when none).
    GameObject* pressedObject() const { return pressed_.get(); }

    // The main camera's world point for a screen point at depth 0 (false without a main camera).
    bool ScreenToWorld(Vector2 screen, Vector3& world) const;
    // The screen point of a world point through the main camera (false without a main camera).
    bool WorldToScreen(Vector3 world, Vector2& screen) const;

    void OnPhase(FramePhase phase) override;

private:
    World& world_;
    Ref<GameObject> pressed_;
};

}  // namespace engine

#pragma once
// DragHandler: turns a press on the object's 2D collider into a drag that follows the pointer, and
// brings the object back to its home position when released.
//
// - Press (only while enabled, and not over the UI): the drag starts at once (no threshold); the
//   object grows to 1.1 times its scale in 0.2 s (Linear) and, if rotatable, turns to
//   _rotationZValue in 0.2 s; OnStartDrag.
// - Every frame while dragging: the object's world position is the pointer's world point (depth
//   included), plus the grab offset when _isCenter is false.
// - Release (only while enabled; whether or not a drag started): the scale goes back in 0.2 s,
//   the trip home begins (when _isReturnWhenDrop), then OnStopDrag.
// - The way home runs at 15 world units per second; on arrival the rotation goes back (when
//   rotatable) and OnDefaultPositionReturned fires, then the caller's completion.
// The home position is always at depth 0; it is taken on every activation of the handler.
// Creating a handler makes sure its world routes presses to colliders (engine::WorldPointer).
//
// Events are delivered over a snapshot, so a handler may remove itself (or another) while it runs.
// Instantiating a copy copies the editor fields only: listeners and running tweens stay with the
// original.
#include <functional>

#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/tween/tween.h"

namespace Pelmora {

class DragHandler : public engine::Component {
public:
    DragHandler() = default;
    DragHandler(const DragHandler& o);

    engine::Event<> OnStartDrag;
    engine::Event<> OnStopDrag;
    engine::Event<> OnDefaultPositionReturned;

    // Set in the editor.
    bool _isReturnWhenDrop = true;
    bool _isScaleWhenPickUp = true;
    bool _isCenter = true;
    bool _isRotatable = false;
    float _rotationZValue = 0;

    void OnEnable() override;
    void OnDisable() override;
    virtual void StopDragImmediately();
    virtual void ReturnDefaultPosition(bool isImmediately, std::function<void()> onComplete = nullptr);

    // Stores the home (world X, Y) and puts the object there at depth 0.
    void SetDefaultPosition(engine::Vector2 position);
    bool IsDragging() const { return _isDragging; }

    // Speed of the way home, in world units per second.
    static constexpr float kReturnSpeed = 15.0f;
    static constexpr float kPickUpScale = 1.1f;
    static constexpr float kScaleDuration = 0.2f;
    static constexpr float kRotateDuration = 0.2f;

protected:
    void Awake() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
    void Update() override;
    // The pointer's screen position at depth 0 (kept in _mousePos) in world space, through the main
    // camera; the object's own position when there is no main camera.
    virtual engine::Vector3 GetMouseWorldPos();

    bool _isDragging = false;
    engine::Vector2 _defaultPosition{};
    engine::Vector3 _mousePos{};
    engine::Vector3 _offset{};
    engine::Vector3 _originalScale{1, 1, 1};
    engine::Vector3 _defaultRotation{};
    engine::Tween _moveTween;
    engine::Tween _scaleTween;
};

}  // namespace Pelmora

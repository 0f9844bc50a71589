#pragma once
// Joystick: an on-screen stick on a UI rectangle, with a dead zone, axis restriction and snapping.
//
// At its first run it takes its own rectangle and the canvas it lies in (logging the error
// "The Joystick is not placed inside a canvas" when there is none; such a joystick ignores the
// pointer), centres the background's pivot and the handle's anchors and pivot, puts the handle in
// the middle, takes the canvas's camera when the canvas renders through one, and hides both
// images (alpha 0) with _hideVisual.
// A press is handled as a drag. A drag at screen point p: the input is (p - the background's
// centre on the screen) divided, per axis, by (half the background's size times the canvas's
// scale factor); the restricted axis is zeroed; an input no longer than the dead zone becomes
// zero, one longer than 1 becomes its direction; the handle sits at input * half the background's
// size * _handleRange. The release puts input and handle back at zero.
// Horizontal and Vertical read the input, snapped when asked: to the sign of the value, and, with
// both axes, to eight directions (horizontal 0 within 22.5 degrees of straight up or down,
// vertical 0 within 22.5 degrees of straight left or right).
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace Framework {

class Joystick : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
public:
    enum class EAxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

    // Set in the editor.
    engine::Ref<engine::RectTransform> _background;
    engine::Ref<engine::RectTransform> _handle;
    float _handleRange = 1;
    float _deadZone = 0;
    EAxisOptions _axisOption = EAxisOptions::Both;
    bool _snapX = false;
    bool _snapY = false;
    bool _hideVisual = false;

    float Horizontal() const;
    float Vertical() const;
    engine::Vector2 Direction() const { return {Horizontal(), Vertical()}; }
    float HandleRange() const { return _handleRange; }
    void SetHandleRange(float value);
    float DeadZone() const { return _deadZone; }
    void SetDeadZone(float value);
    EAxisOptions AxisOption() const { return _axisOption; }
    void SetAxisOption(EAxisOptions value) { _axisOption = value; }
    bool SnapX() const { return _snapX; }
    void SetSnapX(bool value) { _snapX = value; }
    bool SnapY() const { return _snapY; }
    void SetSnapY(bool value) { _snapY = value; }

    void Start() override;
    void OnUIPointerDown(engine::PointerEventData& e) override;
    void OnUIPointerUp(engine::PointerEventData& e) override;
    void OnUIDrag(engine::PointerEventData& e) final;

protected:
    virtual void HandleInput(float magnitude, engine::Vector2 normalised, engine::Vector2 radius,
                             const engine::Camera* cam);
    // The screen point as an anchored position for the background inside the joystick's rectangle;
    // (0, 0) when it cannot be placed on the rectangle's plane.
    engine::Vector2 ScreenPointToAnchoredPosition(engine::Vector2 screenPosition) const;

    engine::Runtime<engine::Vector2> _input;
    engine::Runtime<engine::Ref<engine::RectTransform>> _baseRect;
    engine::Runtime<engine::Ref<engine::Canvas>> _canvas;
    engine::Runtime<engine::Ref<engine::Camera>> _cam;

private:
    enum class SnapAxis { Horizontal, Vertical };
    float SnapFloat(float value, SnapAxis snapAxis) const;
};

// FloatingJoystick: a joystick whose background shows up where the finger lands and hides again
// at the release.
class FloatingJoystick : public Joystick {
public:
    void Start() override;
    void OnUIPointerDown(engine::PointerEventData& e) override;
    void OnUIPointerUp(engine::PointerEventData& e) override;
};

}  // namespace Framework

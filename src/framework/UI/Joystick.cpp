/*
 * Turns pointer positions into a stick vector and moves the handle to match. Start caches the
 * rectangle, canvas and camera that the pointer handlers read, so it has to run before them.
 * OnUIDrag writes _input, HandleInput applies the dead zone and length limit to it, and Horizontal
 * and Vertical read it back with optional snapping. The floating variant wraps the same handlers
 * with placing, showing and hiding the background.
 */
#include "src/framework/UI/Joystick.h"

#include <cmath>

#include "platform/engine/log.h"
#include "platform/ui/image.h"
#include "src/framework/Extensions/ImageExtension.h"

namespace Framework {

using engine::Vector2;

void Joystick::SetHandleRange(float value) { _handleRange = std::fabs(value); }

void Joystick::SetDeadZone(float value) { _deadZone = std::fabs(value); }

void Joystick::Start() {
    // Passing the editor-set values through the setters turns a negative one, such as -0.5, into
    // 0.5.
    SetHandleRange(_handleRange);
    SetDeadZone(_deadZone);
    _baseRect = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    _canvas = engine::Ref<engine::Canvas>(canvas);
    if (!canvas) engine::Debug::LogError("The Joystick is not placed inside a canvas");
    const Vector2 centre{0.5f, 0.5f};
    if (_background) _background->set_pivot(centre);
    if (_handle) {
        _handle->set_anchorMin(centre);
        _handle->set_anchorMax(centre);
        _handle->set_pivot(centre);
        _handle->set_anchoredPosition({0, 0});
    }
    // Stays empty for the other render modes, and the screen conversions then receive a null
    // camera.
    _cam = engine::Ref<engine::Camera>();
    if (canvas && canvas->renderMode == engine::RenderMode::ScreenSpaceCamera) _cam = canvas->worldCamera;
    if (_hideVisual) {
        for (auto* rect : {_background.get(), _handle.get()})
            if (rect)
                if (auto* image = rect->GetComponent<engine::Image>()) ImageExtension::SetAlpha(*image, 0);
    }
}

void Joystick::OnUIPointerDown(engine::PointerEventData& e) { OnUIDrag(e); }

void Joystick::OnUIDrag(engine::PointerEventData& e) {
    engine::Canvas* canvas = _canvas->get();
    if (!canvas || !_background) return;
    const engine::Camera* cam = _cam->get();
    const Vector2 centre = engine::RectTransformUtility::WorldToScreenPoint(cam, _background->transform().position());
    const Vector2 radius = _background->sizeDelta() / 2;
    const float scale = canvas->scaleFactor;
    const Vector2 offset = e.position - centre;
    auto divided = [](float v, float by) { return by != 0 ? v / by : 0.0f; };
    // A reference to the value inside _input, so that what HandleInput changes there also decides
    // the handle's position below.
    Vector2& input = *_input;
    // For a background 200 wide and a scale factor of 2, the radius is 100 units or 200 pixels: an
    // x offset of 100 gives 0.5, and the handle sits 50 units to the right at range 1. A zero size
    // gives 0 instead of a division by zero.
    input = {divided(offset.x, radius.x * scale), divided(offset.y, radius.y * scale)};
    // Zeroed before the length is taken, so movement along the unused axis can neither leave the
    // dead zone nor shrink the other axis when normalised.
    if (_axisOption == EAxisOptions::Horizontal) input.y = 0;
    if (_axisOption == EAxisOptions::Vertical) input.x = 0;
    HandleInput(input.Magnitude(), input.Normalized(), radius, cam);
    if (_handle) _handle->set_anchoredPosition({input.x * radius.x * _handleRange, input.y * radius.y * _handleRange});
}

void Joystick::HandleInput(float magnitude, Vector2 normalised, Vector2 /*radius*/, const engine::Camera* /*cam*/) {
    // Lengths between the dead zone and 1 are not rescaled: with a dead zone of 0.2, the input
    // jumps from 0 to just above 0.2.
    if (magnitude > _deadZone) {
        if (magnitude > 1) _input = normalised;
    } else {
        _input = Vector2{0, 0};
    }
}

void Joystick::OnUIPointerUp(engine::PointerEventData&) {
    _input = Vector2{0, 0};
    if (_handle) _handle->set_anchoredPosition({0, 0});
}

float Joystick::Horizontal() const { return _snapX ? SnapFloat(_input->x, SnapAxis::Horizontal) : _input->x; }

float Joystick::Vertical() const { return _snapY ? SnapFloat(_input->y, SnapAxis::Vertical) : _input->y; }

float Joystick::SnapFloat(float value, SnapAxis snapAxis) const {
    if (value == 0) return value;
    const float sign = value > 0 ? 1.0f : -1.0f;
    if (_axisOption != EAxisOptions::Both) return sign;
    float angle = 0;
    const float denominator = std::sqrt(_input->SqrMagnitude());  // up has length 1
    // The angle from straight up, 0 to 180 degrees, the same for left and right. The clamp keeps
    // rounding from taking acos out of its domain.
    if (denominator >= 1e-15f) angle = std::acos(std::clamp(_input->y / denominator, -1.0f, 1.0f)) * engine::kRad2Deg;
    // Input (0.3, 0.9) is about 18.4 degrees from up, so horizontal snaps to 0 and vertical to 1.
    if (snapAxis == SnapAxis::Horizontal) return angle < 22.5f || angle > 157.5f ? 0.0f : sign;
    return angle > 67.5f && angle < 112.5f ? 0.0f : sign;
}

Vector2 Joystick::ScreenPointToAnchoredPosition(Vector2 screenPosition) const {
    const engine::RectTransform* base = _baseRect->get();
    if (!base || !_background) return {0, 0};
    Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*base, screenPosition, _cam->get(), local))
        return {0, 0};
    const Vector2 size = base->sizeDelta();
    const Vector2 anchorMax = _background->anchorMax();
    const Vector2 pivot = base->pivot();
    // Moves the origin from the rectangle's pivot to the background's upper anchor. With width
    // 400, pivot 0.5 and anchor 0, a local x of -50 becomes -50 - 0 + 200 = 150.
    return {local.x - anchorMax.x * size.x + pivot.x * size.x, local.y - anchorMax.y * size.y + pivot.y * size.y};
}

void FloatingJoystick::Start() {
    Joystick::Start();
    if (_background) _background->gameObject().SetActive(false);
}

void FloatingJoystick::OnUIPointerDown(engine::PointerEventData& e) {
    if (_background) {
        _background->set_anchoredPosition(ScreenPointToAnchoredPosition(e.position));
        _background->gameObject().SetActive(true);
    }
    // Runs after the background is placed, because the base handler measures the press from the
    // background's centre.
    Joystick::OnUIPointerDown(e);
}

void FloatingJoystick::OnUIPointerUp(engine::PointerEventData& e) {
    if (_background) _background->gameObject().SetActive(false);
    Joystick::OnUIPointerUp(e);
}

}  // namespace Framework

/*
 * Drives one transform's scale from pointer events. Pointer down decides in _onHold whether the
 * press counts, enter and exit act only while it is set, and release or disabling clears it.
 */
#include "src/framework/UI/HoldToScaleButton.h"

namespace Framework {

void HoldToScaleButton::Awake() {
    _button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    if (!*_button) _button = engine::Ref<engine::Button>(gameObject().AddComponent<engine::Button>());
    if (!_scaleTarget) _scaleTarget = &transform();
    // Captured once, so a scale that other code sets after Awake is overwritten at the next
    // release or disable.
    _baseScale = _scaleTarget->localScale();
}

void HoldToScaleButton::ScaleTo(engine::Vector3 scale) {
    if (_scaleTarget) _scaleTarget->set_localScale(scale);
}

void HoldToScaleButton::OnUIPointerDown(engine::PointerEventData&) {
    // Interactability is tested only here; a button that stops being interactable during the hold
    // still scales on exit and enter.
    _onHold = *_button && (*_button)->IsInteractable();
    if (_onHold) ScaleTo(_scaleValue);
}

void HoldToScaleButton::OnUIPointerExit(engine::PointerEventData&) {
    if (_onHold) ScaleTo(_baseScale);
}

void HoldToScaleButton::OnUIPointerEnter(engine::PointerEventData&) {
    if (_onHold) ScaleTo(_scaleValue);
}

void HoldToScaleButton::OnUIPointerUp(engine::PointerEventData&) {
    _onHold = false;
    ScaleTo(_baseScale);
}

void HoldToScaleButton::OnDisable() {
    _onHold = false;
    ScaleTo(_baseScale);
}

}  // namespace Framework

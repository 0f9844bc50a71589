/*
 * Times a press across frames: pointer down sets the flag, and whichever of Update or pointer up
 * clears it first decides which event is raised.
 */
#include "src/framework/UI/HoldClickableButton.h"

#include "platform/engine/world.h"

namespace Framework {

void HoldClickableButton::OnUIPointerDown(engine::PointerEventData&) {
    _elapsedTime = 0;
    _isHoldingButton = true;
}

void HoldClickableButton::OnUIPointerUp(engine::PointerEventData&) {
    if (_isHoldingButton) OnClicked.Invoke();
    _isHoldingButton = false;
}

void HoldClickableButton::Update() {
    if (!_isHoldingButton) return;
    *_elapsedTime += engine::Time::deltaTime();
    // With the default duration of 0, the first Update with a positive frame time already counts
    // as a hold.
    if (_elapsedTime > _holdDuration) {
        _isHoldingButton = false;
        OnHoldClicked.Invoke();
    }
}

}  // namespace Framework

/*
 * Accumulates frame time during a press and turns it into repeated clicks from Update. Pointer
 * down resets the time and decides whether the press counts.
 */
#include "src/framework/UI/HoldToTriggerButton.h"

#include "platform/engine/world.h"

namespace Framework {

void HoldToTriggerButton::Awake() {
    _button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    if (!*_button) _button = engine::Ref<engine::Button>(gameObject().AddComponent<engine::Button>());
}

void HoldToTriggerButton::OnUIPointerDown(engine::PointerEventData&) {
    _holdingTime = 0;
    _onHold = *_button && (*_button)->IsInteractable();
}

void HoldToTriggerButton::OnUIPointerUp(engine::PointerEventData&) { _onHold = false; }

void HoldToTriggerButton::Update() {
    engine::Button* button = _button->get();
    if (!_onHold || !button || !button->IsInteractable()) return;
    *_holdingTime += engine::Time::deltaTime();
    // With a duration of 0.15 and frames of 0.1, the time goes to 0.1, then 0.2: one click, with
    // 0.05 carried over. A single frame of 0.4 also gives one click and leaves 0.25 for the next
    // frames.
    if (_holdingTime >= _holdDuration) {
        *_holdingTime -= _holdDuration;
        button->onClick.Invoke();
    }
}

}  // namespace Framework

#pragma once
// HoldToTriggerButton: repeats a button's click while it is held. While the finger holds an
// interactable button, the held time grows by the frame time; each time it reaches the hold
// duration, the duration is taken off (the rest carries over) and the button's click event is
// invoked with all its listeners, at most once a frame. While the button is not interactable the
// held time stands still; a press on a button that is not interactable never repeats. The
// button's own click on release comes in addition. The object needs a UI button: one is added at
// creation when it has none.
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"

namespace Framework {

class HoldToTriggerButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // Set in the editor.
    float _holdDuration = 0.15f;

    void Awake() override;
    void Update() override;
    void OnUIPointerDown(engine::PointerEventData& e) override;
    void OnUIPointerUp(engine::PointerEventData& e) override;

private:
    engine::Runtime<engine::Ref<engine::Button>> _button;
    engine::Runtime<bool> _onHold = false;
    engine::Runtime<float> _holdingTime = 0;
};

}  // namespace Framework

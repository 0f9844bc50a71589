#pragma once
// HoldClickableButton: tells a short press from a long one. A press released before the hold
// duration has passed raises OnClicked at the release (wherever the finger is); a press held for
// longer than the hold duration (strictly) raises OnHoldClicked once, while the finger is still
// down, and nothing at the release.
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/ui/event_system.h"

namespace Framework {

class HoldClickableButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // Set in the editor.
    float _holdDuration = 0;
    engine::Event<> OnClicked;
    engine::Event<> OnHoldClicked;

    void OnUIPointerDown(engine::PointerEventData& e) override;
    void OnUIPointerUp(engine::PointerEventData& e) override;
    void Update() override;

private:
    engine::Runtime<bool> _isHoldingButton = false;
    engine::Runtime<float> _elapsedTime = 0;
};

}  // namespace Framework

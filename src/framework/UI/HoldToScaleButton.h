#pragma once
// HoldToScaleButton: enlarges a button while it is held. Pressing an interactable button sets the
// target's local scale to _scaleValue (an absolute scale); sliding off the button while holding
// brings back the scale it had at creation, sliding on again enlarges it again; the release, or
// disabling the component, brings the scale back. A button that is not interactable when pressed
// never enlarges. The object needs a UI button: one is added at creation when it has none.
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"

namespace Framework {

class HoldToScaleButton : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler {
public:
    // Set in the editor.
    engine::Vector3 _scaleValue{1.2f, 1.2f, 1.2f};
    engine::Ref<engine::Transform> _scaleTarget;  // the own transform when not set

    void Awake() override;
    void OnDisable() override;
    void OnUIPointerDown(engine::PointerEventData& e) override;
    void OnUIPointerUp(engine::PointerEventData& e) override;
    void OnUIPointerEnter(engine::PointerEventData& e) override;
    void OnUIPointerExit(engine::PointerEventData& e) override;

private:
    void ScaleTo(engine::Vector3 scale);
    engine::Runtime<engine::Vector3> _baseScale = engine::Vector3::one();
    engine::Runtime<bool> _onHold = false;
    engine::Runtime<engine::Ref<engine::Button>> _button;
};

}  // namespace Framework

#pragma once
// Selectables and buttons.
//
// A selectable is interactable when its own flag is set and every canvas group at and above it
// allows interaction (up to one with ignoreParentGroups). A button's onClick runs on a click (see
// event_system.h) while it is active, enabled and interactable.
#include "platform/engine/event.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"

namespace engine {

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }
    // Between a pointer-down and its pointer-up, while interactable.
    bool isPressed() const { return pressed_; }

    void OnUIPointerDown(PointerEventData& e) override;
    void OnUIPointerUp(PointerEventData& e) override;

private:
    bool pressed_ = false;
};

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnUIPointerClick(PointerEventData& e) override;
    // Clicks it as the pointer would (when active and interactable).
    void Press();
};

}  // namespace engine

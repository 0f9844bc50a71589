/*
 * Turns pointer callbacks into a pressed flag and a click event; pointer clicks and direct Press
 * calls pass the same check.
 */
#include "platform/ui/button.h"

#include "platform/ui/canvas_group.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::GroupsAllowInteraction(gameObject()); }

void Selectable::OnUIPointerDown(PointerEventData&) {
    if (IsActive() && IsInteractable()) pressed_ = true;
}

// Clears without any check, so a selectable disabled while held still gets released.
void Selectable::OnUIPointerUp(PointerEventData&) { pressed_ = false; }

void Button::OnUIPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine

/*
 * Polls the left mouse button each update and raises press and release events unless the pointer
 * is over the UI.
 */
#include "src/steps/Common/HoldObject.h"

#include "platform/engine/input.h"
#include "platform/ui/event_system.h"

namespace Pelmora {

bool HoldObject::IsPointerOverUIObject() const {
    engine::EventSystem* es = engine::EventSystem::current();
    if (!es) return false;
    if (es->IsPointerOverGameObject()) return true;
    return !es->RaycastAll(engine::Input::mousePosition().xy()).empty();
}

void HoldObject::Update() {
    if (IsPointerOverUIObject()) return;
    if (engine::Input::GetMouseButtonDown(0)) OnMouseDown.Invoke();
    if (engine::Input::GetMouseButtonUp(0)) OnMouseUp.Invoke();
}

// Listeners are dropped on every disable, so they must subscribe again after the component is
// switched back on.
void HoldObject::OnDisable() {
    OnMouseDown.Clear();
    OnMouseUp.Clear();
}

}  // namespace Pelmora

#include "src/steps/Common/ClickHandler.h"

#include "platform/input/world_pointer.h"
#include "src/steps/Common/PointerOverUI.h"

namespace Pelmora {

// Presses reach colliders through the world pointer; make sure this world routes them.
void ClickHandler::Awake() { engine::WorldPointer::Install(world()); }

void ClickHandler::OnPointerDown() {
    if (enabled() && !IsPointerOverUI()) OnClick.Invoke();
}

void ClickHandler::OnPointerUp() {
    if (enabled() && !IsPointerOverUI()) OnRelease.Invoke();
}

}  // namespace Pelmora

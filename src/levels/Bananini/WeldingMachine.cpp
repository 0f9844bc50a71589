/*
 * Swaps the lit and unlit objects at both ends of a drag, after the base class has handled it; an
 * object left unset is skipped.
 */
#include "src/levels/Bananini/WeldingMachine.h"

namespace Pelmora::Bananini {

void WeldingMachine::Light(bool on) {
    if (_weldingMachineOn) _weldingMachineOn->SetActive(on);
    if (_sparkAnimation) _sparkAnimation->SetActive(on);
    if (_weldingMachineOff) _weldingMachineOff->SetActive(!on);
}

void WeldingMachine::HandleDragStart() {
    DraggableItem::HandleDragStart();
    Light(true);
}

void WeldingMachine::HandleDragEnd() {
    DraggableItem::HandleDragEnd();
    Light(false);
}

}  // namespace Pelmora::Bananini

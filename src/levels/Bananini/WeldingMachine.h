#pragma once
// WeldingMachine: the welding tool. Picked up it lights up: its lit look and its sparks come on and
// its unlit look goes off; dropped, the reverse. Everything else is the draggable tool's.
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::Bananini {

class WeldingMachine : public DraggableItem {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::GameObject> _weldingMachineOn;
    engine::Ref<engine::GameObject> _weldingMachineOff;
    engine::Ref<engine::GameObject> _sparkAnimation;

protected:
    void HandleDragStart() override;
    void HandleDragEnd() override;

private:
    void Light(bool on);
};

}  // namespace Pelmora::Bananini

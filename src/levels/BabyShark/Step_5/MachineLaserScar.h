#pragma once
// MachineLaserScar: the laser machine of both scar steps. Picked up: SFX_Removetattoo loops, then
// the usual pick-up; let go: the sound stops, then the usual drop; switched off: the usual, then
// the sound stops.
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::BabyShark::Step_5 {

class MachineLaserScar : public Pelmora::DraggableItem {
protected:
    void HandleDragStart() override;
    void HandleDragEnd() override;
    void OnDisable() override;
};

}  // namespace Pelmora::BabyShark::Step_5

/*
 * Keeps a looping sound in step with the dragging of a tool, leaving the drag itself to the base
 * class.
 */
#include "src/levels/BabyShark/Step_5/MachineLaserScar.h"

#include "src/shell/Utility/AudioHelper.h"

namespace Pelmora::BabyShark::Step_5 {

void MachineLaserScar::HandleDragStart() {
    Framework::AudioHelper::PlaySound(ESound::SFX_Removetattoo, 1, 0, true);
    DraggableItem::HandleDragStart();
}

void MachineLaserScar::HandleDragEnd() {
    Framework::AudioHelper::StopSound(ESound::SFX_Removetattoo);
    DraggableItem::HandleDragEnd();
}

// A looping sound does not end by itself, so switching off must stop it too.
void MachineLaserScar::OnDisable() {
    DraggableItem::OnDisable();
    Framework::AudioHelper::StopSound(ESound::SFX_Removetattoo);
}

}  // namespace Pelmora::BabyShark::Step_5

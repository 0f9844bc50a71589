/*
 * Ties a looping machine sound and two optional visuals to the dragging of a tool. Each handler
 * does its own part before passing the drag on to the base.
 */
#include "src/levels/BabyShark/Step_2/Grinder.h"

#include "src/shell/Utility/AudioHelper.h"

namespace Pelmora::BabyShark::Step2 {

void Grinder::HandleDragStart() {
    Framework::AudioHelper::PlaySound(ESound::SFX_Machine, 1, 0, true);
    if (_grinderOn) _grinderOn->SetActive(true);
    if (_byFrameAnimator) _byFrameAnimator->StartAnimation();
    DraggableItem::HandleDragStart();
}

void Grinder::HandleDragEnd() {
    Framework::AudioHelper::StopSound(ESound::SFX_Machine);
    if (_grinderOn) _grinderOn->SetActive(false);
    if (_byFrameAnimator) _byFrameAnimator->StopAnimation(0);
    DraggableItem::HandleDragEnd();
}

// Covers a switch-off in mid-drag: the loop stops here without relying on a drag end.
void Grinder::OnDisable() {
    DraggableItem::OnDisable();
    Framework::AudioHelper::StopSound(ESound::SFX_Machine);
}

}  // namespace Pelmora::BabyShark::Step2

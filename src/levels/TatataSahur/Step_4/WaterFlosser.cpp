/*
 * Ties the jet and the looping machine sound to the drag, and adds clean-up for the ways a drag
 * can be cut short.
 */
#include "src/levels/TatataSahur/Step_4/WaterFlosser.h"

#include "src/shell/Utility/AudioHelper.h"

namespace Pelmora::TatataSahur::Step4 {

void WaterFlosser::HandleDragStart() {
    if (_water) _water->SetActive(true);
    Framework::AudioHelper::PlaySound(ESound::SFX_Machine, 1, 0, true);
    DraggableItem::HandleDragStart();
}

void WaterFlosser::HandleDragEnd() {
    if (_water) _water->SetActive(false);
    Framework::AudioHelper::StopSound(ESound::SFX_Machine);
    DraggableItem::HandleDragEnd();
}

void WaterFlosser::PlayMoveOutAnimation(EDirection toDirection, float offset, std::function<void()> onComplete) {
    // Hides the jet even if the slide starts without a drag end before it.
    if (_water) _water->SetActive(false);
    DraggableItem::PlayMoveOutAnimation(toDirection, offset, std::move(onComplete));
}

void WaterFlosser::OnDestroy() {
    DraggableItem::OnDestroy();
    // The sound loops, so a flosser destroyed while held would otherwise leave it running.
    Framework::AudioHelper::StopSound(ESound::SFX_Machine);
}

}  // namespace Pelmora::TatataSahur::Step4

/*
 * Ties a spray sound and a smoke object to the drag of a DraggableItem, whose own handling still
 * runs in each override.
 */
#include "src/levels/TatataSahur/Step_5.5/Sprayer.h"

#include "src/shell/Utility/AudioHelper.h"

namespace Pelmora::TatataSahur::Step5 {

void Sprayer::HandleDragStart() {
    if (_smoke) _smoke->SetActive(true);
    Framework::AudioHelper::PlaySound(ESound::SFX_Spray, 1, 0, true);
    DraggableItem::HandleDragStart();
}

void Sprayer::HandleDragEnd() {
    if (_smoke) _smoke->SetActive(false);
    Framework::AudioHelper::StopSound(ESound::SFX_Spray);
    DraggableItem::HandleDragEnd();
}

void Sprayer::OnDestroy() {
    DraggableItem::OnDestroy();
    // Needed for an item destroyed while held: stopping the loop must not depend on a drag end.
    Framework::AudioHelper::StopSound(ESound::SFX_Spray);
}

}  // namespace Pelmora::TatataSahur::Step5

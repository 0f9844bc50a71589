/*
 * Adds a lid, a flame and a sound to the base item's drag handling, with TurnLid shared by both
 * ends of a drag.
 */
#include "src/levels/BlackTungTung/Lighter.h"

#include "platform/tween/tween.h"
#include "src/framework/AudioManager/SoundIds.h"
#include "src/shell/Utility/AudioHelper.h"

namespace Pelmora::BlackTungTung {

void Lighter::TurnLid(float z) {
    engine::Transform* lid = _lit.get();
    if (!lid) return;
    // Without this, a drop within 0.2 s of the pick-up would leave two turns pulling the lid
    // towards -100 and 0.
    engine::Tween::Kill(*lid);
    engine::Tween::Rotate(*lid, {0, 0, z}, kLidDuration);
}

void Lighter::HandleDragStart() {
    DraggableItem::HandleDragStart();
    Framework::AudioHelper::PlaySound(ESound::SFX_Scissors);
    TurnLid(kLidOpenZ);
    if (_flame) _flame->SetActive(true);
}

void Lighter::HandleDragEnd() {
    DraggableItem::HandleDragEnd();
    if (_flame) _flame->SetActive(false);
    TurnLid(0);
}

}  // namespace Pelmora::BlackTungTung

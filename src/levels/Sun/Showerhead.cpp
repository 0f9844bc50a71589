/*
 * Ties the water jet and its sound to the drag, and locks the dragged head to a stored height.
 */
#include "src/levels/Sun/Showerhead.h"

#include "src/shell/Utility/AudioHelper.h"

namespace Pelmora::SunLevel {

void Showerhead::HandleDragStart() {
    DraggableItem::HandleDragStart();
    Framework::AudioHelper::PlaySound(ESound::SFX_Watering);
    if (_water) _water->SetActive(true);
}

void Showerhead::HandleDragEnd() {
    DraggableItem::HandleDragEnd();
    if (_water) _water->SetActive(false);
    Framework::AudioHelper::StopSound(ESound::SFX_Watering);
}

void Showerhead::SetDefaultPosition(engine::Vector3 position) {
    DraggableItem::SetDefaultPosition(position);
    // Read back after the base call, so the height is where the head really stands.
    _startPosition = transform().position();
}

void Showerhead::Update() {
    if (!IsDragging()) return;
    engine::Vector3 p = transform().position();
    // Sideways movement is kept: with a stored height of 2, a head dragged to (4, 5) returns to
    // (4, 2).
    p.y = _startPosition->y;
    transform().set_position(p);
}

void Showerhead::OnDestroy() {
    DraggableItem::OnDestroy();
    Framework::AudioHelper::StopSound(ESound::SFX_Watering);
}

}  // namespace Pelmora::SunLevel

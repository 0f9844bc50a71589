/*
 * Lets a dragged bottle reveal bubbles, one hitbox at a time. Update does the revealing while the
 * drag lasts, but completion is tested only in HandleDrop, so showing the last bubble does not end
 * the step until the bottle is let go.
 */
#include "src/levels/YellowTungTung/AddSoapStep.h"

#include "src/shell/Utility/AudioHelper.h"

namespace Pelmora::YellowTungTung {

void AddSoapStep::HandleItemBarClicked() {
    SoapBottle* bottle = _soapBottle.get();
    if (!bottle) return;
    // Connected before the bottle is switched on, so its arrival cannot be missed.
    _appear = bottle->OnAppearComplete.Connect(this, &AddSoapStep::HandleAppeared);
    _pickUp = bottle->OnPickUp.Connect(this, &AddSoapStep::HandlePickUp);
    _drop = bottle->OnDrop.Connect(this, &AddSoapStep::HandleDrop);
    bottle->gameObject().SetActive(true);
    if (_foamsContainer) _foamsContainer->SetActive(true);
}

void AddSoapStep::HandleAppeared(DraggableItem&) { SetObjectsActive(_tutorials, true); }

void AddSoapStep::HandlePickUp(DraggableItem&) { SetObjectsActive(_tutorials, false); }

void AddSoapStep::Update() {
    SoapBottle* bottle = _soapBottle.get();
    if (!bottle || !bottle->IsDragging()) return;
    for (const auto& ref : _foams) {
        SunLevel::Foam* bubble = ref.get();
        if (!bubble || bubble->IsShow() || !bottle->IsTouching(bubble->HitBox.get())) continue;
        Framework::AudioHelper::PlaySound(ESound::SFX_cream);
        bottle->DoPush();
        bubble->Show();
        return;
    }
}

bool AddSoapStep::AllShown() const {
    // Empty entries do not hold the step back, and a list without bubbles counts as all shown.
    for (const auto& bubble : _foams)
        if (bubble && !bubble->IsShow()) return false;
    return true;
}

void AddSoapStep::HandleDrop(DraggableItem& bottle) {
    if (!AllShown()) return;
    // Disconnected before the slide, so a second drop cannot start another slide and complete the
    // step twice.
    _drop.Reset();
    bottle.SetActiveDraggable(false);
    engine::Ref<AddSoapStep> self(this);
    bottle.PlayMoveOutAnimation(EDirection::Left, kSlideOutDistance, [self] {
        if (AddSoapStep* step = self.get()) step->CompleteStep();
    });
}

}  // namespace Pelmora::YellowTungTung

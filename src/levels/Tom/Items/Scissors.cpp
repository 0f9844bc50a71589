/*
 * Ties the cutting tip to the drag events of the item while the component is enabled, and plays
 * the snip on request.
 */
#include "src/levels/Tom/Items/Scissors.h"

#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::TomLevel {

void Scissors::OnEnable() {
    if (Pelmora::DraggableItem* item = _draggableItem.get()) {
        // The connections are kept in members because a scoped connection ends with its holder;
        // OnDisable() resets them, so re-enabling does not connect twice.
        _pickUp = item->OnPickUp.Connect(this, &Scissors::OnPickUp);
        _drop = item->OnDrop.Connect(this, &Scissors::OnDrop);
    }
}

void Scissors::OnDisable() {
    _pickUp.Reset();
    _drop.Reset();
}

void Scissors::OnPickUp(Pelmora::DraggableItem&) {
    if (engine::GameObject* tip = _hitPointGo.get()) tip->SetActive(true);
}

void Scissors::OnDrop(Pelmora::DraggableItem&) {
    if (engine::GameObject* tip = _hitPointGo.get()) tip->SetActive(false);
}

void Scissors::Play() {
    engine::Ref<Scissors> self(this);
    // The completion goes through a Ref, since the scissors may be destroyed before the cut ends.
    SpineHelper::OnComplete(SpineHelper::SetAnimation(_scissorsSpine.get(), _cutAnimationKey, false), [self] {
        if (Scissors* scissors = self.get())
            SpineHelper::SetAnimation(scissors->_scissorsSpine.get(), scissors->_idleAnimationKey, false);
    });
}

}  // namespace Pelmora::TomLevel

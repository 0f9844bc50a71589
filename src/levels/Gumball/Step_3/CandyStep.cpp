/*
 * Adds mouth movement to a drag-then-animate step by listening to the candy's own pick-up and
 * drop. The base class judges the drop and calls PlayAnimation, whose flag then keeps the drop
 * handler here from replacing the base animation.
 */
#include "src/levels/Gumball/Step_3/CandyStep.h"

#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::Gumball::CandyStep {

void CandyStep::StartStep() {
    DragThenAnimateStep::StartStep();
    // Connected after the base start, so on a good drop the flag is already set when CloseMouth
    // reads it.
    if (Pelmora::DraggableItem* candy = _draggableItem.get()) {
        _open = candy->OnPickUp.Connect(this, &CandyStep::OpenMouth);
        _close = candy->OnDrop.Connect(this, &CandyStep::CloseMouth);
    }
}

void CandyStep::OpenMouth(Pelmora::DraggableItem&) {
    SpineHelper::SetAnimation(_monsterSpine.get(), kOpenAnimation, false);
    SpineHelper::AddAnimation(_monsterSpine.get(), kOpenIdleAnimation, true);
}

void CandyStep::CloseMouth(Pelmora::DraggableItem&) {
    if (_isPlayingAnimation) return;
    SpineHelper::SetAnimation(_monsterSpine.get(), kCloseAnimation, false);
    SpineHelper::AddAnimation(_monsterSpine.get(), kCloseIdleAnimation, true);
}

void CandyStep::PlayAnimation() {
    _isPlayingAnimation = true;
    DragThenAnimateStep::PlayAnimation();
}

void CandyStep::CompleteStep() {
    // Disconnected before the base completion, so a later pick-up or drop cannot move the mouth.
    _open.Reset();
    _close.Reset();
    DragThenAnimateStep::CompleteStep();
}

void CandyStep::ListReferences(Pelmora::StepReferences& out) const {
    DragThenAnimateStep::ListReferences(out);
    out.Animate(kOpenAnimation, "kOpenAnimation");
    out.Animate(kOpenIdleAnimation, "kOpenIdleAnimation");
    out.Animate(kCloseAnimation, "kCloseAnimation");
    out.Animate(kCloseIdleAnimation, "kCloseIdleAnimation");
}

}  // namespace Pelmora::Gumball::CandyStep

/*
 * Lets a dragged flosser clear the bubbles it touches and finishes once the tool has left after a
 * successful drop. The bar tap arms the bubbles' colliders, Update turns contact into clearing,
 * and AllClean reads the result from the bubbles when the flosser is let go. The step itself keeps
 * no count.
 */
#include "src/levels/TatataSahur/Step_4/ClearCreamsStep.h"

#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::TatataSahur::Step4 {

void ClearCreamsStep::StartStep() {
    StepController::StartStep();
    if (WaterFlosser* flosser = _waterFlosser.get()) {
        _pickUp = flosser->OnPickUp.Connect(this, &ClearCreamsStep::OnPickedUp);
        _drop = flosser->OnDrop.Connect(this, &ClearCreamsStep::OnDropped);
        _appear = flosser->OnAppearComplete.Connect(this, &ClearCreamsStep::OnAppeared);
    }
}

void ClearCreamsStep::HandleItemBarClicked() {
    if (_bubbleContainer) _bubbleContainer->gameObject().SetActive(true);
    if (_waterFlosser) _waterFlosser->gameObject().SetActive(true);
    // CreamBubble::Show() switches each HitBox off, so they have to be on again before the flosser
    // can touch anything.
    for (const auto& bubble : _creamBubbles)
        if (bubble && bubble->HitBox) bubble->HitBox->set_enabled(true);
}

void ClearCreamsStep::OnAppeared(Pelmora::DraggableItem&) {
    _appear.Reset();
    if (_tutorial) _tutorial->SetActive(true);
}

void ClearCreamsStep::OnPickedUp(Pelmora::DraggableItem&) {
    SpineHelper::SetAnimation(_monsterSpine.get(), kRinsingAnimation, true);
    if (_tutorial) _tutorial->SetActive(false);
}

void ClearCreamsStep::Update() {
    WaterFlosser* flosser = _waterFlosser.get();
    if (!flosser) return;
    for (const auto& ref : _creamBubbles) {
        Step3::CreamBubble* bubble = ref.get();
        // Clear() marks the bubble clean at once, so its shrinking is not started again on the
        // next frame. Several bubbles can be cleared in one frame.
        if (bubble && !bubble->IsClean() && flosser->IsTouching(bubble->HitBox.get())) bubble->Clear();
    }
}

bool ClearCreamsStep::AllClean() const {
    for (const auto& bubble : _creamBubbles)
        if (bubble && !bubble->IsClean()) return false;
    return true;
}

void ClearCreamsStep::OnDropped(Pelmora::DraggableItem& item) {
    SpineHelper::SetAnimation(_monsterSpine.get(), kIdleAnimation, true);
    if (!AllClean()) return;
    _drop.Reset();
    // Hides the bubbles before the flosser leaves. A drop within 0.2 s of the last contact cuts
    // that bubble's shrinking short.
    if (_bubbleContainer) _bubbleContainer->gameObject().SetActive(false);
    // Switched off, it cannot be dragged again; its own slide-out is dropped so that the one
    // below is the only one.
    item.set_enabled(false);
    item.StopOwnSlide();
    engine::Ref<ClearCreamsStep> self(this);
    // Completion waits for the end of the slide, and the Ref covers a step destroyed in the
    // meantime.
    item.PlayMoveOutAnimation(EDirection::Right, kSlideOutDistance, [self] {
        if (ClearCreamsStep* step = self.get()) step->CompleteStep();
    });
}

void ClearCreamsStep::CompleteStep() {
    _appear.Reset();
    // Still connected during the slide-out, as the drop handler releases just its own signal.
    _pickUp.Reset();
    _drop.Reset();
    StepController::CompleteStep();
}

void ClearCreamsStep::ListReferences(Pelmora::StepReferences& out) const {
    out.Animate(kRinsingAnimation, "step_8");
    out.Animate(kIdleAnimation, "idle_4");
}

}  // namespace Pelmora::TatataSahur::Step4

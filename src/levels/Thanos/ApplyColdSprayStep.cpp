/*
 * Runs a step in which the player holds a spray on a bump until the bump reports that it is done,
 * then lets go. While the spray is held, Update watches the contact and switches Bump::Detection
 * on or off when it changes. Its callback sets _isCompleted, and the next drop slides the spray
 * out. CompleteStep then plays kColdEnd, and the base completion waits for that animation to end.
 */
#include "src/levels/Thanos/ApplyColdSprayStep.h"

#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::Thanos {

void ApplyColdSprayStep::StartStep() {
    StepController::StartStep();
    if (DraggableItem* spray = _draggableItem.get()) {
        _appear = spray->OnAppearComplete.Connect(this, &ApplyColdSprayStep::HandleAppearComplete);
        _pickUp = spray->OnPickUp.Connect(this, &ApplyColdSprayStep::HandlePickUp);
        _drop = spray->OnDrop.Connect(this, &ApplyColdSprayStep::HandleDrop);
    }
}

void ApplyColdSprayStep::ListReferences(StepReferences& out) const {
    for (const char* name : {kIdle, kIdleHeld, kIdleAfter, kCold, kColdEnd}) out.Animate(name, "(code)");
}

void ApplyColdSprayStep::HandleItemBarClicked() {
    if (_draggableItem) _draggableItem->gameObject().SetActive(true);
}

void ApplyColdSprayStep::Loop(const char* animation) { SpineHelper::SetAnimation(_monsterSpine.get(), animation, true); }

void ApplyColdSprayStep::SetTutorialActive(bool active) {
    for (const auto& hint : _tutorialObjects)
        if (hint) hint->SetActive(active);
}

void ApplyColdSprayStep::HandleAppearComplete(DraggableItem&) { SetTutorialActive(true); }

void ApplyColdSprayStep::HandlePickUp(DraggableItem&) {
    _isPickedUp = true;
    SetTutorialActive(false);
    Loop(kIdleHeld);
}

void ApplyColdSprayStep::HandleDrop(DraggableItem& spray) {
    _isPickedUp = false;
    if (!_isCompleted) {
        if (Bump* bump = _bumpObj.get()) bump->Detection(false);
        Loop(kIdle);
        return;
    }
    // Reset so that the slide-out, and with it CompleteStep, starts only once.
    _drop.Reset();
    spray.SetActiveDraggable(false);
    engine::Ref<ApplyColdSprayStep> self(this);
    spray.PlayMoveOutAnimation(EDirection::Left, kSlideOutDistance, [self] {
        if (self) self->CompleteStep();
    });
}

void ApplyColdSprayStep::Update() {
    // Once _isCompleted is set, contact is no longer followed: moving the spray away leaves kCold
    // looping until CompleteStep replaces it.
    if (!_isPickedUp || _isCompleted) return;
    DraggableItem* spray = _draggableItem.get();
    if (!spray) return;
    if (spray->IsTouching(_bumpTarget.get())) {
        // Acts only when contact begins. Setting kCold again every frame would restart it each
        // time and hold it at its first pose.
        if (_isTouching) return;
        _isTouching = true;
        Loop(kCold);
        engine::Ref<ApplyColdSprayStep> self(this);
        if (Bump* bump = _bumpObj.get())
            bump->Detection(true, [self] {
                // Only the flag is set, because the spray is still in the player's hand;
                // HandleDrop reads it and begins the ending.
                if (self) self->_isCompleted = true;
            });
    } else if (_isTouching) {
        _isTouching = false;
        if (Bump* bump = _bumpObj.get()) bump->Detection(false);
        Loop(kIdleHeld);
    }
}

void ApplyColdSprayStep::CompleteStep() {
    _appear.Reset();
    _pickUp.Reset();
    _drop.Reset();
    if (Bump* bump = _bumpObj.get()) bump->gameObject().SetActive(false);
    // The base completion is left to HandleColdEnd, so the step does not count as complete while
    // kColdEnd is still playing.
    SpineHelper::OnComplete(SpineHelper::SetAnimation(_monsterSpine.get(), kColdEnd, false),
                            engine::Action<>::Bind(this, &ApplyColdSprayStep::HandleColdEnd));
}

void ApplyColdSprayStep::HandleColdEnd() {
    StepController::CompleteStep();
    Loop(kIdleAfter);
}

}  // namespace Pelmora::Thanos

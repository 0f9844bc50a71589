/*
 * Measures how long a held tool touches a target by pausing and resuming one fade, and finishes
 * when that fade ends. The tool's signals keep _isPickedUp; Update compares the contact with
 * _isTouching and starts or stops the grinding when it changes. _fadeSequence carries the progress
 * from one bout to the next. Its end calls OnTeethGround, where _isCompleted shuts out Update and
 * OnDropped so that the closing animation can run through to completion.
 */
#include "src/levels/BabyShark/Step_2/DragThenAnimateStepStopKeySound.h"

#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::BabyShark::step_2 {

void DragThenAnimateStepStopKeySound::StartStep() {
    StepController::StartStep();
    if (Pelmora::DraggableItem* grinder = _draggableItem.get()) {
        _appear = grinder->OnAppearComplete.Connect(this, &DragThenAnimateStepStopKeySound::OnAppeared);
        _pickUp = grinder->OnPickUp.Connect(this, &DragThenAnimateStepStopKeySound::OnPickedUp);
        _drop = grinder->OnDrop.Connect(this, &DragThenAnimateStepStopKeySound::OnDropped);
    }
    if (!_isShowItemBarWhenStart) {
        if (_draggableItem) _draggableItem->gameObject().SetActive(true);
        ShowTutorial(true);
    }
}

void DragThenAnimateStepStopKeySound::HandleItemBarClicked() {
    if (_draggableItem) _draggableItem->gameObject().SetActive(true);
}

void DragThenAnimateStepStopKeySound::ShowTutorial(bool show) { SetObjectsActive(_tutorialObjects, show); }

void DragThenAnimateStepStopKeySound::OnAppeared(Pelmora::DraggableItem&) {
    // Without the bar, StartStep has already shown the hints.
    if (_isShowItemBarWhenStart) ShowTutorial(true);
}

void DragThenAnimateStepStopKeySound::OnPickedUp(Pelmora::DraggableItem&) {
    ShowTutorial(false);
    _isPickedUp = true;
}

void DragThenAnimateStepStopKeySound::Update() {
    Pelmora::DraggableItem* grinder = _draggableItem.get();
    if (!_isPickedUp || _isCompleted || !grinder) return;
    const bool touching = grinder->IsTouching(_target.get());
    // Only a change of contact acts; otherwise the looping animation and the vibration would
    // restart every frame.
    if (touching && !_isTouching) StartGrinding();
    else if (!touching && _isTouching) StopGrinding();
}

void DragThenAnimateStepStopKeySound::StartGrinding() {
    _isTouching = true;
    SpineHelper::SetAnimation(_monsterSpine.get(), kGrindingAnimation, true);
    if (_fxTeeth) _fxTeeth->SetActive(true);
    Framework::Vibration::Vibrate(kGrindVibrationMs);
    engine::Tween& fade = *_fadeSequence;
    // A fade that is still active comes from an earlier bout: after 1 second of contact and a
    // break, it needs 2 more to reach the 3 of kGrindSeconds.
    if (fade.IsActive()) {
        if (!fade.IsPlaying()) fade.Play();
        return;
    }
    engine::Sequence sequence = engine::Tween::Sequence();
    if (_sharpToothTop) sequence.Append(engine::Tween::Fade(*_sharpToothTop, 0, kGrindSeconds));
    // Join runs this fade alongside the first, so the two take 3 seconds together, not 6.
    if (_sharpToothBottom) sequence.Join(engine::Tween::Fade(*_sharpToothBottom, 0, kGrindSeconds));
    // With neither tooth set, the interval alone keeps the 3 seconds of contact.
    if (!_sharpToothTop && !_sharpToothBottom) sequence.AppendInterval(kGrindSeconds);
    engine::Ref<DragThenAnimateStepStopKeySound> self(this);
    sequence.SetTarget(&gameObject()).OnComplete([self] {
        if (DragThenAnimateStepStopKeySound* step = self.get()) step->OnTeethGround();
    });
    // fade refers to the tween inside _fadeSequence, so this assignment is what lets StopGrinding
    // pause it and the next bout find it.
    fade = sequence;
}

void DragThenAnimateStepStopKeySound::StopGrinding() {
    Framework::Vibration::Cancel();
    if (_fxTeeth) _fxTeeth->SetActive(false);
    _isTouching = false;
    // Paused rather than killed, because the fade's position is the only record of the contact
    // time so far.
    if (_fadeSequence->IsActive()) _fadeSequence->Pause();
    SpineHelper::SetAnimation(_monsterSpine.get(), kStopIdleAnimation, true);
}

void DragThenAnimateStepStopKeySound::OnDropped(Pelmora::DraggableItem&) {
    // Once the teeth are ground, a release must not replace the closing animation with the stop
    // idle.
    if (_isCompleted) return;
    _isPickedUp = false;
    // Called even if the tool never touched the target, so a drop elsewhere also puts the monster
    // in its stop idle.
    StopGrinding();
}

void DragThenAnimateStepStopKeySound::OnTeethGround() {
    Framework::Vibration::Cancel();
    // Set before the grinder is sent home and switched off, so a drop raised by either is ignored.
    _isCompleted = true;
    if (Pelmora::DraggableItem* grinder = _draggableItem.get()) {
        grinder->SetActiveDraggable(false);
        grinder->ReturnDefaultPosition(false);
        grinder->gameObject().SetActive(false);
    }
    engine::Ref<DragThenAnimateStepStopKeySound> self(this);
    auto entry = SpineHelper::SetAnimation(_monsterSpine.get(), kDoneAnimation, false);
    SpineHelper::OnEvent(entry, [self](const std::string& eventName) {
        DragThenAnimateStepStopKeySound* step = self.get();
        if (step && eventName == kTeethGoneEvent && step->_teeth) step->_teeth->SetActive(false);
    });
    SpineHelper::OnComplete(entry, [self] {
        DragThenAnimateStepStopKeySound* step = self.get();
        if (!step || step->completeCount() > 0) return;
        // The idle is set before completing, so anything the completion starts comes after it.
        SpineHelper::SetAnimation(step->_monsterSpine.get(), kDoneIdleAnimation, true);
        step->CompleteStep();
    });
}

void DragThenAnimateStepStopKeySound::CompleteStep() {
    _appear.Reset();
    _pickUp.Reset();
    _drop.Reset();
    StepController::CompleteStep();
}

// The labels are typed out by hand, so a changed animation constant needs its label changed too.
void DragThenAnimateStepStopKeySound::ListReferences(Pelmora::StepReferences& out) const {
    out.Animate(kGrindingAnimation, "step4");
    out.Animate(kStopIdleAnimation, "idle1");
    out.Animate(kDoneAnimation, "step4_done");
    out.Animate(kDoneIdleAnimation, "idle2");
}

}  // namespace Pelmora::BabyShark::step_2

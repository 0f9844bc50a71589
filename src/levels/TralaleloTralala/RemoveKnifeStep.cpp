/*
 * Runs a drag of a tool onto a target, followed by a press that must last long enough for an
 * animation to play through. OnDrop hands over to the press phase by switching on the hold object.
 * Each press starts two coroutines, which share _press, _holdTimer and a flag each with the press
 * and release handlers. The end of the pull animation completes the step. The signal handlers test
 * _isRunning first, so signals outside the run change nothing.
 */
#include "src/levels/TralaleloTralala/RemoveKnifeStep.h"

#include "src/framework/Helper/EnumHelper.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::TralaleloTralala {

void RemoveKnifeStep::PlaySound(const std::string& name) const {
    ESound sound;
    if (Framework::EnumHelper::TryParseEnum(name, sound)) Framework::AudioHelper::PlaySound(sound);
}

void RemoveKnifeStep::StopSound(const std::string& name) const {
    ESound sound;
    if (Framework::EnumHelper::TryParseEnum(name, sound)) Framework::AudioHelper::StopSound(sound);
}

void RemoveKnifeStep::StartStep() {
    // Raised before the base start, so a handler that runs during that call already sees a running
    // step.
    _isRunning = true;
    StepController::StartStep();
    // Its object may have been on before the monster was known.
    Subscribe();
}

void RemoveKnifeStep::OnEnable() { Subscribe(); }

void RemoveKnifeStep::OnDisable() { Unsubscribe(); }

// Called from both OnEnable and StartStep. One connection stands for each source's group, so a
// connected source is skipped and one that was null earlier gets another try.
void RemoveKnifeStep::Subscribe() {
    if (DraggableItem* pliers = _draggableItem.get(); pliers && !_drop) {
        _appear = pliers->OnAppearComplete.Connect(this, &RemoveKnifeStep::OnAppearComplete);
        _pickUp = pliers->OnPickUp.Connect(this, &RemoveKnifeStep::OnPickUp);
        _drop = pliers->OnDrop.Connect(this, &RemoveKnifeStep::OnDrop);
    }
    if (HoldObject* hold = _holdObject.get(); hold && !_holdDown) {
        _holdDown = hold->OnMouseDown.Connect(this, &RemoveKnifeStep::OnPress);
        _holdUp = hold->OnMouseUp.Connect(this, &RemoveKnifeStep::OnRelease);
    }
    if (spine::SkeletonAnimation* monster = _monsterSpine.get(); monster && !_complete) {
        _complete = monster->AnimationState().Complete.Connect(this, &RemoveKnifeStep::OnAnimationComplete);
        _event = monster->AnimationState().Event.Connect(this, &RemoveKnifeStep::OnAnimationEvent);
    }
}

void RemoveKnifeStep::Unsubscribe() {
    _appear.Reset();
    _pickUp.Reset();
    _drop.Reset();
    _holdDown.Reset();
    _holdUp.Reset();
    _complete.Reset();
    _event.Reset();
}

void RemoveKnifeStep::HandleItemBarClicked() {
    if (_draggableItem) _draggableItem->gameObject().SetActive(true);
}

void RemoveKnifeStep::OnAppearComplete(DraggableItem& pliers) {
    if (!_isRunning) return;
    pliers.SetActiveDraggable(true);
    if (_dragTutorialGo) _dragTutorialGo->SetActive(true);
    if (_circleGo) _circleGo->SetActive(true);
}

void RemoveKnifeStep::OnPickUp(DraggableItem&) {
    if (!_isRunning) return;
    if (_dragTutorialGo) _dragTutorialGo->SetActive(false);
    if (_circleGo) _circleGo->SetActive(false);
}

void RemoveKnifeStep::SetIdle() {
    SpineHelper::SetAnimation(_monsterSpine.get(), kGripIdle, true);
    StopSound(_soundKnife);
}

void RemoveKnifeStep::OnDrop(DraggableItem& pliers) {
    if (!_isRunning || !pliers.IsTouching(_dragData.Target.get())) return;
    Framework::Vibration::Vibrate(kBuzzMs);
    if (_holdObject) _holdObject->gameObject().SetActive(true);
    pliers.SetActiveDraggable(false);
    pliers.gameObject().SetActive(false);
    SetIdle();
    if (_holdTutorialGo) _holdTutorialGo->SetActive(true);
    // Comes after SetIdle, which stops _soundKnife; in the other order this sound would be cut off
    // if both fields named the same one.
    PlaySound(_pliersSound);
}

void RemoveKnifeStep::OnPress() {
    if (!_isRunning) return;
    if (_holdTutorialGo) _holdTutorialGo->SetActive(false);
    // Set anew at each press, so holds do not add up: two presses of 0.6 s do not reach a
    // threshold of 1 s.
    _holdTimer.SetCooldownTime(_pullThreshHoldTime);
    PlaySound(_soundKnife);
    // The number retires loops of earlier presses. After a quick release and second press, a loop
    // waiting from press 1 finds _press at 2 and ends, even though its flag is true again.
    const int press = ++*_press;
    _isVibrateLoop = true;
    VibrateLoop(press, engine::GetCancellationTokenOnDestroy(*this)).Forget();
    // Must be true before CheckPress starts, or its loop would end without looking at the timer.
    _isCheckingThreshHold = true;
    if (spine::TrackEntryPtr pull = SpineHelper::SetAnimation(_monsterSpine.get(), kPullAnimation, false))
        pull->SetTimeScale(1);
    CheckPress(press, engine::GetCancellationTokenOnDestroy(*this)).Forget();
}

engine::Task<> RemoveKnifeStep::VibrateLoop(int press, engine::CancellationToken ct) {
    while (*_press == press && _isVibrateLoop && !_holdTimer.CheckTimer()) {
        Framework::Vibration::Vibrate(kBuzzMs);
        co_await engine::Tasks::Yield(ct);
    }
}

engine::Task<> RemoveKnifeStep::CheckPress(int press, engine::CancellationToken ct) {
    while (*_press == press && _isCheckingThreshHold) {
        if (_holdTimer.CheckTimer()) {
            // Pulled: "step_2" plays on to its end by itself.
            _isCheckingThreshHold = false;
            // Both signals are dropped before the detector goes off, so a release raised by
            // switching it off cannot reach OnRelease and stop the sound in mid-pull.
            _holdDown.Reset();
            _holdUp.Reset();
            if (_holdObject) _holdObject->gameObject().SetActive(false);
            co_return;
        }
        co_await engine::Tasks::Yield(ct);
    }
}

void RemoveKnifeStep::OnRelease() {
    if (!_isRunning) return;
    _isVibrateLoop = false;
    StopSound(_soundKnife);
    _isCheckingThreshHold = false;
    // Past the threshold the pull is left playing, so letting go can no longer undo it.
    if (!_holdTimer.CheckTimer()) SetIdle();
}

void RemoveKnifeStep::OnAnimationComplete(spine::TrackEntry& entry) {
    // The whole animation state is heard, and a looping grip idle also reports completions, so the
    // name picks out the pull.
    if (!_isRunning || entry.Animation().Name() != kPullAnimation) return;
    // Dropped before kPulledIdle starts, so the completions of that loop do not arrive here.
    _complete.Reset();
    SpineHelper::SetAnimation(_monsterSpine.get(), kPulledIdle, true);
    CompleteStep();
    StopSound(_soundKnife);
}

void RemoveKnifeStep::OnAnimationEvent(spine::TrackEntry&, const spine::Event& e) {
    if (_isRunning && e.Name == kEyeoutEvent) PlaySound(_soundEyeout);
}

void RemoveKnifeStep::CompleteStep() {
    _isRunning = false;
    // Lowering both flags ends any coroutine still waiting at its next turn.
    _isVibrateLoop = false;
    _isCheckingThreshHold = false;
    StepController::CompleteStep();
}

void RemoveKnifeStep::ListReferences(StepReferences& out) const {
    for (const char* name : {kPullAnimation, kGripIdle, kPulledIdle}) out.Animate(name, "the knife's animations");
}

}  // namespace Pelmora::TralaleloTralala

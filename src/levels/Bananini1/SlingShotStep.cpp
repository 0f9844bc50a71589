/*
 * Turns a press-and-hold into a shot. A press starts three things side by side: the shot
 * animation, a timer for the hit sound and a timer that sets _isDoneStep. That flag decides what a
 * release means: while it is false the release undoes the press and the player can try again, and
 * once it is true the shot runs on. The end of the shot animation, not the timer, completes the
 * step.
 */
#include "src/levels/Bananini1/SlingShotStep.h"

#include "src/framework/DelayedCall/DelayedCallExtension.h"
#include "src/framework/Helper/EnumHelper.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::Bananini1::Step2 {

using Framework::AudioHelper;

// The name is looked up at each call, so press and release get the same id from the same field;
// that is how the release stops the sound the press began.
ESound SlingShotStep::Sound(const std::string& name) {
    ESound sound = ESound::None;
    Framework::EnumHelper::TryParseEnum(name, sound);
    return sound;
}

void SlingShotStep::Init(spine::SkeletonAnimation* monsterSpine, LevelItemBar* itemsBar) {
    StepController::Init(monsterSpine, itemsBar);
    if (_goTutorial) _goTutorial->SetActive(false);
}

void SlingShotStep::ListReferences(StepReferences& out) const {
    out.Animate(_idleBeforeAnimation, "_idleBeforeAnimation");
    out.Animate(_slingShotAnimation, "_slingShotAnimation");
    out.Animate(_slingShotMoveAnimation, "_slingShotMoveAnimation");
    out.Animate(_idleAfterAnimation, "_idleAfterAnimation");
}

void SlingShotStep::HandleItemBarClicked() {
    SpineHelper::OnComplete(SpineHelper::SetAnimation(_monsterSpine.get(), _slingShotMoveAnimation, false),
                            engine::Action<>::Bind(this, &SlingShotStep::HandleMoveComplete));
}

void SlingShotStep::HandleMoveComplete() {
    SpineHelper::SetAnimation(_monsterSpine.get(), _idleBeforeAnimation, true);
    if (HoldObject* hold = _holdToAction.get()) {
        // Attached once: a second attachment replaces the first.
        _press = hold->OnMouseDown.Connect(this, &SlingShotStep::HandlePress);
        _release = hold->OnMouseUp.Connect(this, &SlingShotStep::HandleRelease);
    }
    if (_goTutorial) _goTutorial->SetActive(true);
}

void SlingShotStep::StopRoutine(engine::Runtime<engine::RoutineHandle>& routine) {
    // Only a running routine is stopped. The handle is then cleared, so a call with a handle that
    // was never started or has already finished just leaves it empty.
    if (engine::IsCoroutineRunning(world(), routine)) engine::StopCoroutine(*this, routine);
    routine = engine::RoutineHandle{};
}

void SlingShotStep::HandlePress() {
    if (_goTutorial) _goTutorial->SetActive(false);
    const ESound hit = Sound(_soundHit);
    // The old timers go first, for the case of a second press with no release between. With
    // presses at 0 s and 1.5 s the first timer would otherwise fire at 2 s, only 0.5 s into the
    // second hold; now the hold is done at 3.5 s.
    StopRoutine(_hitSoundRoutine);
    _hitSoundRoutine = Framework::DelayedCallExtension::InvokeDelay(*this, kHoldSeconds, [hit] { AudioHelper::PlaySound(hit); });
    StopRoutine(_holdRoutine);
    engine::Ref<SlingShotStep> self(this);
    _holdRoutine = Framework::DelayedCallExtension::InvokeDelay(*this, kHoldSeconds, [self] {
        if (self) self->_isDoneStep = true;
    });
    AudioHelper::PlaySound(Sound(_soundHoldSlingShot));
    spine::TrackEntryPtr shot = SpineHelper::SetAnimation(_monsterSpine.get(), _slingShotAnimation, false);
    if (shot) shot->SetMixDuration(kMix);
    SpineHelper::OnComplete(
        SpineHelper::OnEvent(shot, engine::Action<const std::string&>::Bind(this, &SlingShotStep::HandleShotEvent)),
        engine::Action<>::Bind(this, &SlingShotStep::HandleShotComplete));
}

void SlingShotStep::HandleRelease() {
    AudioHelper::StopSound(Sound(_soundHoldSlingShot));
    StopRoutine(_hitSoundRoutine);
    // Sound and hit timer are dealt with above this check, so that happens on a late release too.
    // A release at 1.2 s goes on to cancel the hold timer, which would otherwise set the flag 0.8
    // s later with nobody holding; one at 2.3 s stops here and leaves the shot alone.
    if (_isDoneStep) return;
    StopRoutine(_holdRoutine);
    if (spine::TrackEntryPtr idle = SpineHelper::SetAnimation(_monsterSpine.get(), _idleBeforeAnimation, true))
        idle->SetMixDuration(kMix);
}

void SlingShotStep::StopListening() {
    // Both go together: a new press could restart the shot, and a late release before the flag is
    // set could put the idle loop in its place.
    _press.Reset();
    _release.Reset();
}

void SlingShotStep::HandleShotEvent(const std::string& eventName) {
    if (eventName != "sound") return;
    Framework::Vibration::Vibrate(150);
    StopListening();
    if (_holdToAction) _holdToAction->gameObject().SetActive(false);
}

void SlingShotStep::HandleShotComplete() {
    // Set here as well because a shot animation shorter than 2 s ends before the hold timer.
    // Listening is likewise stopped again, in case the animation carried no "sound" event.
    _isDoneStep = true;
    StopListening();
    SpineHelper::SetAnimation(_monsterSpine.get(), _idleAfterAnimation, true);
    CompleteStep();
}

}  // namespace Pelmora::Bananini1::Step2

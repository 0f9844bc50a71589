/*
 * Ties a press-and-hold to a stretch animation, with a countdown and an animation event as two
 * ways to lock it. The intro's end connects the press area, a press starts the animation and the
 * countdown, and a release before the lock puts both back. After a lock the animation plays on by
 * itself, and its end, not the countdown, completes the step.
 */
#include "src/levels/Karkerkur/HoldStep.h"

#include "platform/engine/world.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::Karkerkur {

using Framework::AudioHelper;

void HoldStep::StartStep() {
    StepController::StartStep();
    _holdTime = _duration;
}

void HoldStep::ListReferences(StepReferences& out) const {
    for (const char* name : {kIntro, kArmed, kStretch, kDone}) out.Animate(name, "(code)");
}

void HoldStep::HandleItemBarClicked() {
    SpineHelper::OnComplete(SpineHelper::SetAnimation(_monsterSpine.get(), kIntro, false),
                            engine::Action<>::Bind(this, &HoldStep::HandleIntroComplete));
}

// Listening starts only here, so presses during the intro have no effect.
void HoldStep::HandleIntroComplete() {
    if (ClickHandler* area = _holdObject.get()) {
        _press = area->OnClick.Connect(this, &HoldStep::HandlePress);
        _release = area->OnRelease.Connect(this, &HoldStep::HandleRelease);
    }
    SpineHelper::SetAnimation(_monsterSpine.get(), kArmed, true);
    SetObjectsActive(_tutorialObjects, true);
}

void HoldStep::HandlePress() {
    if (_isComplete) return;
    SetObjectsActive(_tutorialObjects, false);
    _isHolding = true;
    spine::TrackEntryPtr entry = SpineHelper::SetAnimation(_monsterSpine.get(), kStretch, false);
    if (entry) entry->SetMixDuration(kMix);
    // Both callbacks belong to this press's entry, so each new press has to attach them again.
    SpineHelper::OnComplete(
        SpineHelper::OnEvent(entry, engine::Action<const std::string&>::Bind(this, &HoldStep::HandleStretchEvent)),
        engine::Action<>::Bind(this, &HoldStep::HandleStretchComplete));
    AudioHelper::PlaySound(ESound::SFX_Stretch, 1, 0, true);
}

void HoldStep::HandleRelease() {
    if (_isComplete) return;
    AudioHelper::StopSound(ESound::SFX_Stretch);
    _isHolding = false;
    if (spine::TrackEntryPtr entry = SpineHelper::SetAnimation(_monsterSpine.get(), kArmed, true))
        entry->SetMixDuration(kMix);
    // Partial holds do not add up: with _duration 2, letting go after 1.5 s means the next press
    // needs the full 2 s.
    _holdTime = _duration;
}

// The countdown and the event can both get here; a second call changes nothing.
void HoldStep::Lock() {
    _isHolding = false;
    _isComplete = true;
    _press.Reset();
    _release.Reset();
}

void HoldStep::Update() {
    if (!_isHolding || _isComplete) return;
    _holdTime = _holdTime - engine::Time::deltaTime();
    if (_holdTime <= 0) Lock();
}

void HoldStep::HandleStretchEvent(const std::string& eventName) {
    if (eventName != kLockEvent) return;
    Lock();
    AudioHelper::StopSound(ESound::SFX_Stretch);
    AudioHelper::PlaySound(ESound::SFX_Eyein);
    Framework::Vibration::Vibrate(100);
}

void HoldStep::HandleStretchComplete() {
    if (spine::TrackEntryPtr entry = SpineHelper::SetAnimation(_monsterSpine.get(), kDone, true))
        entry->SetMixDuration(kMix);
    CompleteStep();
}

// The stretch sound loops, so it could outlast a step destroyed in mid-hold.
void HoldStep::OnDestroy() { AudioHelper::StopSound(ESound::SFX_Stretch); }

}  // namespace Pelmora::Karkerkur

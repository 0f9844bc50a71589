/*
 * Uses the flour animation's own clock to measure how much has been poured. The bar tap starts the
 * animation and a delayed Arm freezes it; from then on OnPress and OnRelease run or freeze that
 * clock through the time scale, so waiting between presses adds nothing. Update ends the sound at
 * the threshold, and the animation's end leads to OnFlourComplete, which completes the step.
 */
#include "src/levels/BlackTungTung/PourFlourStep.h"

#include "platform/tween/tween.h"
#include "src/framework/AudioManager/SoundIds.h"
#include "src/framework/DelayedCall/DelayedCallExtension.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::BlackTungTung {

void PourFlourStep::HandleItemBarClicked() {
    if (spine::SkeletonAnimation* flour = _flourAnimator.get()) {
        flour->gameObject().SetActive(true);
        _flour = flour->AnimationState().SetAnimation(0, kFlourAnimation, false);
        SpineHelper::OnComplete(*_flour, engine::Action<>::Bind(this, &PourFlourStep::OnFlourComplete));
    }
    // The rise is relative: a monster at y = 1 ends at 3.5, not at 2.5.
    if (spine::SkeletonAnimation* monster = _monsterSpine.get())
        engine::Tween::MoveY(monster->transform(), kRise, kRiseDuration).SetRelative();
    engine::Ref<PourFlourStep> self(this);
    Framework::DelayedCallExtension::InvokeDelay(*this, kRiseDuration, [self] {
        if (PourFlourStep* step = self.get()) step->Arm();
    });
}

void PourFlourStep::Arm() {
    if (HoldObject* hold = _holdObject.get()) {
        hold->set_enabled(true);
        _press = hold->OnMouseDown.Connect(this, &PourFlourStep::OnPress);
        _release = hold->OnMouseUp.Connect(this, &PourFlourStep::OnRelease);
    }
    // About 0.3 s of the animation has run by now and counts towards _completePourTime, which
    // leaves about 5 s of holding.
    SetFlourTimeScale(0);
    if (_tutorial) _tutorial->SetActive(true);
}

void PourFlourStep::SetFlourTimeScale(float scale) {
    if (spine::SkeletonAnimation* flour = _flourAnimator.get()) flour->AnimationState().SetTimeScale(scale);
}

float PourFlourStep::PouredTime() const { return *_flour ? (*_flour)->AnimationTime() : 0; }

void PourFlourStep::OnPress() {
    if (_tutorial) _tutorial->SetActive(false);
    Framework::AudioHelper::PlaySound(ESound::SFX_DrawPen, 1, 0, true, true, _completePourTime);
    SetFlourTimeScale(1);
}

void PourFlourStep::OnRelease() {
    Framework::AudioHelper::StopSound(ESound::SFX_DrawPen);
    SetFlourTimeScale(0);
    // A release at 5.2 s leaves the flour paused for another press; one at 5.4 s detaches the
    // input and lets the rest run unheld.
    if (PouredTime() >= _completePourTime) {
        DisableHold();
        SetFlourTimeScale(1);
    }
}

void PourFlourStep::Update() {
    // Once the step has completed it leaves SFX_DrawPen alone, even if something else is playing
    // it.
    if (!*_flour || completeCount() > 0 || PouredTime() < _completePourTime) return;
    Framework::IAudioManager* audio = Framework::AudioHelper::AudioManager();
    if (audio && audio->IsSoundPlaying(ESound::SFX_DrawPen)) audio->StopSound(ESound::SFX_DrawPen);
}

void PourFlourStep::DisableHold() {
    _press.Reset();
    _release.Reset();
    if (_holdObject) _holdObject->set_enabled(false);
}

void PourFlourStep::OnFlourComplete() {
    // Needed here as well: a finger held to the very end gives no release that would have detached
    // the input.
    DisableHold();
    SpineHelper::SetAnimation(_monsterSpine.get(), kIdleAnimation, true);
    CompleteStep();
}

void PourFlourStep::OnDestroy() { Framework::AudioHelper::StopSound(ESound::SFX_DrawPen); }

void PourFlourStep::ListReferences(StepReferences& out) const {
    out.Animate(kFlourAnimation, "the flour's animation", _flourAnimator.get());
    out.Animate(kIdleAnimation, "idle after the flour");
}

}  // namespace Pelmora::BlackTungTung

/*
 * Plays one of two monster animations, chosen by the answer kept in _adsStep, and completes the
 * step when it ends.
 */
#include "src/levels/TatataSahur/Step_6/AddLidStep.h"

#include "src/framework/DelayedCall/DelayedCallExtension.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::TatataSahur::Step6 {

void AddLidStep::StartStep() {
    StepController::StartStep();
    // The delay is not tied to the animation, so a change in the animation's timing needs a
    // matching change to kVibrateDelay.
    Framework::DelayedCallExtension::InvokeDelay(*this, kVibrateDelay, [] { Framework::Vibration::Vibrate(100); });
    if (_audioManager) _audioManager->PlaySound(ESound::SFX_Claw_Move, 1);
    // An unset _adsStep counts as not watched.
    const bool watched = _adsStep && _adsStep->IsWatchedAds();
    auto entry = SpineHelper::SetAnimation(_monsterSpine.get(), watched ? ADS_ANIMATION : NO_ADS_ANIMATION, false);
    if (entry) entry->SetMixDuration(0);
    engine::Ref<AddLidStep> self(this);
    SpineHelper::OnComplete(entry, [self] {
        AddLidStep* step = self.get();
        // Skips a step that is gone or already complete, so it cannot complete twice.
        if (step && step->completeCount() == 0) step->CompleteStep();
    });
}

void AddLidStep::ListReferences(Pelmora::StepReferences& out) const {
    out.Animate(ADS_ANIMATION, "ADS_ANIMATION");
    out.Animate(NO_ADS_ANIMATION, "NO_ADS_ANIMATION");
    out.ReadAnswer(_adsStep.get(), "_adsStep");
}

}  // namespace Pelmora::TatataSahur::Step6

/*
 * Starts the looping ending and lets a timer complete the step, since a looping animation has no
 * final end to wait for.
 */
#include "src/levels/TatataSahur/Step_7/LastStep.h"

#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::TatataSahur::Step7 {

void LastStep::StartStep() {
    StepController::StartStep();
    if (_confetti) _confetti->Play();
    if (_audioManager) {
        _audioManager->PlaySound(ESound::SFX_Confetti, 1);
        _audioManager->PlaySound(FinalSound(), 1, 0, true);
    }
    const bool watched = _adsStep && _adsStep->IsWatchedAds();
    if (auto entry = SpineHelper::SetAnimation(_monsterSpine.get(), FinalAnimation(watched), true))
        entry->SetMixDuration(0);
    engine::Ref<LastStep> self(this);
    CompleteStepAfter(FinalDuration(), [self] {
        // FinalSound() is asked again here instead of being stored, so an override must return the
        // same sound each time, or the loop begun in StartStep plays on.
        if (LastStep* step = self.get(); step && step->_audioManager) step->_audioManager->StopSound(step->FinalSound());
    });
}

void LastStep::OnDestroy() {
    // Covers a step destroyed before its timer has run.
    if (_audioManager) _audioManager->StopSound(FinalSound());
}

void LastStep::ListReferences(Pelmora::StepReferences& out) const {
    out.Animate(FinalAnimation(true), "FINAL_ADS_ANIMATION");
    out.Animate(FinalAnimation(false), "FINAL_NO_ADS_ANIMATION");
    out.ReadAnswer(_adsStep.get(), "_adsStep");
}

}  // namespace Pelmora::TatataSahur::Step7

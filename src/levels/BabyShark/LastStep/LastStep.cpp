/*
 * Holds the level on a closing animation and sound for a set time, then completes. The sound that
 * was started is remembered in _finalSound, so the delayed callback and OnDestroy can both stop it
 * through StopFinalSound.
 */
#include "src/levels/BabyShark/LastStep/LastStep.h"

#include "src/framework/Helper/EnumHelper.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::BabyShark::LastStep {

void LastStep::StartStep() {
    StepController::StartStep();
    const bool watched = _adsStep && _adsStep->IsWatchedAds();
    // The animation loops, so the delay below decides when the step completes, not the animation's
    // end.
    if (auto entry = SpineHelper::SetAnimation(_monsterSpine.get(), watched ? FINAL_ADS_ANIMATION : FINAL_NO_ADS_ANIMATION, true))
        entry->SetMixDuration(0);
    ESound sound;
    // sound has no value until the parse succeeds, so it is read only inside this branch.
    if (Framework::EnumHelper::TryParseEnum(_soundName, sound)) {
        _finalSound = sound;
        if (_audioManager) _audioManager->PlaySound(sound, 1);
    }
    engine::Ref<LastStep> self(this);
    CompleteStepAfter(FinalDelay(), [self] {
        if (LastStep* step = self.get()) {
            step->StopFinalSound();
            step->BeforeComplete();
        }
    });
}

void LastStep::StopFinalSound() {
    // The first * unwraps the Runtime holder, the second the optional, which must not be read
    // while empty.
    if (_finalSound->has_value() && _audioManager) _audioManager->StopSound(**_finalSound);
}

void LastStep::OnDestroy() { StopFinalSound(); }

void LastStep::ListReferences(Pelmora::StepReferences& out) const {
    out.Animate(FINAL_ADS_ANIMATION, "FINAL_ADS_ANIMATION");
    out.Animate(FINAL_NO_ADS_ANIMATION, "FINAL_NO_ADS_ANIMATION");
    out.ReadAnswer(_adsStep.get(), "_adsStep");
}

}  // namespace Pelmora::BabyShark::LastStep

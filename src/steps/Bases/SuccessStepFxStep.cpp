/*
 * Plays the particles and sound where present, then leaves completion to the delayed call.
 */
#include "src/steps/Bases/SuccessStepFxStep.h"

namespace Pelmora {

void SuccessStepFxStep::StartStep() {
    StepController::StartStep();
    if (_successFx) _successFx->Play();
    if (_audioManager) _audioManager->PlaySound(ESound::SFX_Success_Step, 1.0f, 0.0f, false);
    CompleteStepAfter(_delayComplete);
}

}  // namespace Pelmora

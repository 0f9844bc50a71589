#include "src/steps/Bases/SuccessStepFxStep.h"

#include "src/framework/DelayedCall/DelayedCallExtension.h"

namespace Pelmora {

void SuccessStepFxStep::StartStep() {
    StepController::StartStep();
    if (_successFx) _successFx->Play();
    if (_audioManager) _audioManager->PlaySound(ESound::SFX_Success_Step, 1.0f, 0.0f, false);
    engine::Ref<SuccessStepFxStep> self(this);
    Framework::DelayedCallExtension::InvokeDelay(*this, _delayComplete, [self] {
        if (self) self->CompleteStep();
    });
}

}  // namespace Pelmora

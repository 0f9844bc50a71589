#pragma once
// SuccessStepFxStep: plays the success particles and SFX_Success_Step when it starts, and
// completes _delayComplete seconds of game time later (2 by default; a delayed call on the step,
// so the step's object must be active by then).
#include "platform/ui/ui_particle.h"
#include "src/steps/Bases/StepController.h"

namespace Pelmora {

class SuccessStepFxStep : public StepController {
public:
    // ---- Set in the editor ----
    float _delayComplete = 2.0f;
    engine::Ref<engine::UIParticle> _successFx;

    void StartStep() override;
};

}  // namespace Pelmora

/*
 * Switches the listed objects after the base start, then leaves completion to a delayed call.
 */
#include "src/steps/Bases/HandleObjectsStep.h"

namespace Pelmora {

void HandleObjectsStep::StartStep() {
    StepController::StartStep();
    SetObjectsActive(_objects, _isActive);
    CompleteStepAfter(_delayEndStep);
}

}  // namespace Pelmora

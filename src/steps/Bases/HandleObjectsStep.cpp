#include "src/steps/Bases/HandleObjectsStep.h"

namespace Pelmora {

void HandleObjectsStep::StartStep() {
    StepController::StartStep();
    for (auto& o : _objects)
        if (o) o->SetActive(_isActive);
    CompleteStepAfter(_delayEndStep);
}

}  // namespace Pelmora

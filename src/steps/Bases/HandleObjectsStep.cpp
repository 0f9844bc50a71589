#include "src/steps/Bases/HandleObjectsStep.h"

#include "src/framework/DelayedCall/DelayedCallExtension.h"

namespace Pelmora {

void HandleObjectsStep::StartStep() {
    StepController::StartStep();
    for (auto& o : _objects)
        if (o) o->SetActive(_isActive);
    engine::Ref<HandleObjectsStep> self(this);
    Framework::DelayedCallExtension::InvokeDelay(*this, _delayEndStep, [self] {
        if (self) self->CompleteStep();
    });
}

}  // namespace Pelmora

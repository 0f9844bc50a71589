#include "src/steps/Shared/ActiveStep.h"

namespace Pelmora::Common {

namespace {
void SetAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& o : objects)
        if (o) o->SetActive(active);
}
}  // namespace

void ActiveStep::StartStep() {
    StepController::StartStep();
    SetAll(_activeStartStepGos, true);
    SetAll(_deactiveStartStepGos, false);
    engine::Ref<ActiveStep> self(this);
    CompleteStepAfter(_delayComplete, [self] {
        if (!self) return;
        SetAll(self->_activeEndStepGos, true);
        SetAll(self->_deactiveEndStepGos, false);
    });
}

}  // namespace Pelmora::Common

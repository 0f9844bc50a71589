/*
 * Switches objects on and then off, at the start and again after the delay, so one listed in both
 * lists of a pair ends up off.
 */
#include "src/steps/Shared/ActiveStep.h"

namespace Pelmora::Common {

void ActiveStep::StartStep() {
    StepController::StartStep();
    SetObjectsActive(_activeStartStepGos, true);
    SetObjectsActive(_deactiveStartStepGos, false);
    engine::Ref<ActiveStep> self(this);
    CompleteStepAfter(_delayComplete, [self] {
        if (!self) return;
        SetObjectsActive(self->_activeEndStepGos, true);
        SetObjectsActive(self->_deactiveEndStepGos, false);
    });
}

}  // namespace Pelmora::Common

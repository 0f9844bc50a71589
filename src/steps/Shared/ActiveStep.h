#pragma once
// ActiveStep: switches objects on and off around a pause. When it starts it switches on
// _activeStartStepGos and off _deactiveStartStepGos; _delayComplete seconds of game time later it
// switches on _activeEndStepGos and off _deactiveEndStepGos, and completes. Entries that are
// missing (never set, or destroyed since) are skipped.
#include <vector>

#include "src/steps/Bases/StepController.h"

namespace Pelmora::Common {

class ActiveStep : public StepController {
public:
    // ---- Set in the editor ----
    std::vector<engine::Ref<engine::GameObject>> _activeStartStepGos;
    std::vector<engine::Ref<engine::GameObject>> _deactiveStartStepGos;
    std::vector<engine::Ref<engine::GameObject>> _activeEndStepGos;
    std::vector<engine::Ref<engine::GameObject>> _deactiveEndStepGos;
    float _delayComplete = 1;

    void StartStep() override;
};

}  // namespace Pelmora::Common

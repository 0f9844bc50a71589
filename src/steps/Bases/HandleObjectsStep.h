#pragma once
// HandleObjectsStep: switches a list of objects on or off when it starts, and completes
// _delayEndStep seconds of game time later (a delayed call on the step, so the step's object must
// be active by then: keep it active or set _isActiveWhenStart).
#include <vector>

#include "src/steps/Bases/StepController.h"

namespace Pelmora {

class HandleObjectsStep : public StepController {
public:
    // ---- Set in the editor ----
    bool _isActive = false;     // the state given to the objects
    float _delayEndStep = 0;    // seconds before completion
    std::vector<engine::Ref<engine::GameObject>> _objects;

    void StartStep() override;
};

}  // namespace Pelmora

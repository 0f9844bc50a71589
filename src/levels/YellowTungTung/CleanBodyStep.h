#pragma once
// CleanBodyStep: the scratching step of the monster's body (the template's tool, layers, rubbing
// and completion). Its start also brings the dirty head (_dirtyHead on), loops kIdleAnimation and
// fades every soap bubble of _foams out; kFoamsOffDelay seconds later the bubbles' container goes.
#include <vector>

#include "src/levels/Sun/Foam.h"
#include "src/steps/Scratch/ScratchingStep.h"

namespace Pelmora::YellowTungTung {

class CleanBodyStep : public ScratchingStep {
public:
    static constexpr const char* kIdleAnimation = "idle7";
    static constexpr float kFoamsOffDelay = 0.5f;

    // ---- Set in the editor ----
    engine::Ref<engine::GameObject> _foamsContainer;
    std::vector<engine::Ref<SunLevel::Foam>> _foams;
    engine::Ref<engine::GameObject> _dirtyHead;

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;
};

}  // namespace Pelmora::YellowTungTung

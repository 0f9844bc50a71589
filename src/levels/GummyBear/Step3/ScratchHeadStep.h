#pragma once
// ScratchHeadStep: the player scrapes the filled head smooth (a scratching step). When the step
// completes, its layers are switched off and the monster loops kIdleAnimation ("idle_4"), after the
// completion: the next step must set no animation before a bar tap.
#include "src/steps/Scratch/ScratchingStep.h"

namespace Pelmora::GummyBear::Step3 {

class ScratchHeadStep : public ScratchingStep {
public:
    static constexpr const char* kIdleAnimation = "idle_4";

    void ListReferences(StepReferences& out) const override;

protected:
    void CompleteStep() override;
};

}  // namespace Pelmora::GummyBear::Step3

#pragma once
// CleanCircleStep: the bonus scratching step of the BlackTungTung level: it runs as the scratching
// template when the player watched _adsStep's advertisement, and otherwise completes as it starts.
#include "src/steps/Scratch/ScratchingStep.h"
#include "src/steps/Template/AdsStep.h"

namespace Pelmora {

class CleanCircleStep : public ScratchingStep {
public:
    // ---- Set in the editor ----
    engine::Ref<AdsStep> _adsStep;  // the ad-gated step whose answer decides

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;
};

}  // namespace Pelmora

#pragma once
// DrawLeftBodyStep: the left of the body drawn in, a scratching step that runs only when the player
// watched the advertisement of an earlier ad-gated step (_adsStep): then it starts and plays as the
// template; otherwise (or without _adsStep) it completes at once.
#include "src/steps/Scratch/ScratchingStep.h"
#include "src/steps/Template/AdsStep.h"

namespace Pelmora::WaffleWalter {

class DrawLeftBodyStep : public Pelmora::ScratchingStep {
public:
    // ---- Set in the editor ----
    engine::Ref<Pelmora::AdsStep> _adsStep;  // the ad-gated step whose answer decides

    void StartStep() override;
    void ListReferences(Pelmora::StepReferences& out) const override;
};

}  // namespace Pelmora::WaffleWalter

#pragma once
// CleanHeadStep: the scratching step of the monster's dirty head, behind an earlier bonus offer.
// When the player watched _adsStep's advertisement it is the template's scratching, start to
// completion. Otherwise (declined, or no _adsStep) it completes at once, without the template's
// start, and the dirt goes by itself: kDirtOffDelay seconds of real time later _dirtyHead is
// switched off (dropped if the step's object is destroyed first).
#include "src/steps/Scratch/ScratchingStep.h"
#include "src/steps/Template/AdsStep.h"

namespace Pelmora::YellowTungTung {

class CleanHeadStep : public ScratchingStep {
public:
    static constexpr float kDirtOffDelay = 2.0f;

    // ---- Set in the editor ----
    engine::Ref<engine::GameObject> _dirtyHead;
    engine::Ref<AdsStep> _adsStep;

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;
};

}  // namespace Pelmora::YellowTungTung

/*
 * Runs the scratching only after a watched advertisement; otherwise it completes at once and
 * leaves a timer to remove the dirt.
 */
#include "src/levels/YellowTungTung/CleanHeadStep.h"

#include "platform/tween/tween.h"

namespace Pelmora::YellowTungTung {

void CleanHeadStep::StartStep() {
    if (_adsStep && _adsStep->IsWatchedAds()) {
        ScratchingStep::StartStep();
        return;
    }
    // Tied to the step's object, so the timer goes on after the step has completed.
    engine::Tween::DelayedCall(kDirtOffDelay, [dirt = _dirtyHead] {
        if (dirt) dirt->SetActive(false);
    }).SetTarget(gameObject());
    CompleteStep();
}

void CleanHeadStep::ListReferences(StepReferences& out) const {
    ScratchingStep::ListReferences(out);
    out.ReadAnswer(_adsStep.get(), "_adsStep");
}

}  // namespace Pelmora::YellowTungTung

/*
 * Starts the scratching only if the ad step reports a watched advertisement; otherwise StartStep
 * goes straight to CompleteStep, skipping the base start.
 */
#include "src/levels/WaffleWalter/DrawLeftBodyStep.h"

namespace Pelmora::WaffleWalter {

void DrawLeftBodyStep::StartStep() {
    if (_adsStep && _adsStep->IsWatchedAds()) {
        ScratchingStep::StartStep();
        return;
    }
    CompleteStep();
}

void DrawLeftBodyStep::ListReferences(Pelmora::StepReferences& out) const {
    ScratchingStep::ListReferences(out);
    out.ReadAnswer(_adsStep.get(), "_adsStep");
}

}  // namespace Pelmora::WaffleWalter

/*
 * Chooses at its start between the whole scratching template and immediate completion; an unset
 * _adsStep counts as not watched.
 */
#include "src/levels/BlackTungTung/CleanCircleStep.h"

namespace Pelmora {

void CleanCircleStep::StartStep() {
    if (_adsStep && _adsStep->IsWatchedAds()) {
        ScratchingStep::StartStep();
        return;
    }
    CompleteStep();
}

void CleanCircleStep::ListReferences(StepReferences& out) const {
    ScratchingStep::ListReferences(out);
    out.ReadAnswer(_adsStep.get(), "_adsStep");
}

}  // namespace Pelmora

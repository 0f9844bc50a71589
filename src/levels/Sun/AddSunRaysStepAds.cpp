/*
 * Gates the inherited ray sequence on the advertisement; the overridden Animations() makes the
 * base code play and list the bonus names.
 */
#include "src/levels/Sun/AddSunRaysStepAds.h"

namespace Pelmora::SunLevel {

void AddSunRaysStepAds::StartStep() {
    if (!_adsStep || !_adsStep->IsWatchedAds()) {
        CompleteStep();
        return;
    }
    StepController::StartStep();
    BeginRays();
}

void AddSunRaysStepAds::ListReferences(StepReferences& out) const {
    AddSunRaysStep::ListReferences(out);
    out.ReadAnswer(_adsStep.get(), "_adsStep");
}

}  // namespace Pelmora::SunLevel

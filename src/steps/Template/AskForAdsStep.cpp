/*
 * Records the answer first, then completes the step either way.
 */
#include "src/steps/Template/AskForAdsStep.h"

namespace Pelmora {

void AskForAdsStep::HandleWatchAdsButtonClicked(bool isWatch) {
    SetWatchedAds(isWatch);
    CompleteStep();
}

}  // namespace Pelmora

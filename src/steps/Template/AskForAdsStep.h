#pragma once
// AskForAdsStep: the bonus question as a step of its own. It shows the ad panel, records the answer
// (IsWatchedAds) and completes; later steps read the answer to play their bonus or not.
#include "src/steps/Template/AdsStep.h"

namespace Pelmora {

class AskForAdsStep : public AdsStep {
public:
    void HandleWatchAdsButtonClicked(bool isWatch) override;
};

}  // namespace Pelmora

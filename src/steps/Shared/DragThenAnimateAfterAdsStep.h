#pragma once
// DragThenAnimateAfterAdsStep: a DragThenAnimateStep whose animation depends on the answer to an
// earlier bonus offer: after the drop it plays _animationNameAds when the player watched
// _adsStep's advertisement, otherwise _animationName; when it ends, the idle of the same branch
// (_idleAnimationNameAds or _idleAnimationName) loops, unless that name is empty, and the step
// completes. A missing _adsStep reads as not watched.
#include <string>

#include "src/steps/Template/AdsStep.h"
#include "src/steps/Template/DragThenAnimateStep.h"

namespace Pelmora::Common {

class DragThenAnimateAfterAdsStep : public DragThenAnimateStep {
public:
    // ---- Set in the editor ----
    engine::Ref<AdsStep> _adsStep;
    std::string _animationNameAds;
    std::string _idleAnimationNameAds;

    void ListReferences(StepReferences& out) const override;

protected:
    void PlayAnimation() override;

private:
    bool IsWatched() const { return _adsStep && _adsStep->IsWatchedAds(); }
    void HandleAnimationComplete();
};

}  // namespace Pelmora::Common

#pragma once
// AfterMazeStep: a play-animation step that plays one of two animation pairs: the "with ads" pair
// when the earlier bonus (_adsStep) was watched, the "no ads" pair otherwise (and when there is no
// _adsStep). Everything else is PlayAnimationStep's.
#include <string>

#include "src/steps/Template/AdsStep.h"
#include "src/steps/Template/PlayAnimationStep.h"

namespace Pelmora::Bananini {

class AfterMazeStep : public PlayAnimationStep {
public:
    // ---- Set in the editor ----
    engine::Ref<AdsStep> _adsStep;
    std::string _animationNameWithAds;
    std::string _animationNameNoAds;
    std::string _animationIdleWithAds;
    std::string _animationIdleNoAds;

    void ListReferences(StepReferences& out) const override;

protected:
    void PlayAnimation() override;
};

}  // namespace Pelmora::Bananini

#pragma once
// AnimationStepWithAds: a PlayAnimationStep whose animation depends on the answer to an earlier
// bonus offer: _animationNameWithAds when the player watched _adsStep's advertisement, otherwise
// _animationNameNoAds. With _isFinalStep the chosen animation plays once and then loops (it becomes
// the idle). A missing _adsStep reads as not watched. Level steps that play the chosen animation
// their own way override PlayAnimation and call ChooseAnimation first.
#include <string>

#include "src/steps/Template/AdsStep.h"
#include "src/steps/Template/PlayAnimationStep.h"

namespace Pelmora {

class AnimationStepWithAds : public PlayAnimationStep {
public:
    // ---- Set in the editor ----
    engine::Ref<AdsStep> _adsStep;  // the ad-gated step whose answer decides
    std::string _animationNameWithAds;
    std::string _animationNameNoAds;
    bool _isFinalStep = false;

    void ListReferences(StepReferences& out) const override;

protected:
    void PlayAnimation() override;
    // Sets _animationName by the answer (and, with _isFinalStep, _idleAnimationName to it).
    void ChooseAnimation();
};

}  // namespace Pelmora

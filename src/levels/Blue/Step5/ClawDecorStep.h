#pragma once
// ClawDecorStep: the closing animation, chosen by the answer to an earlier offer:
// _animationNameWithAds when the player watched _adsStep's advertisement, otherwise
// _animationNameNoAds (a missing _adsStep reads as not watched); with _isFinalStep the chosen one
// becomes the idle, so it loops on after the level ends. PlayAnimation (at the start without the
// bar, or on the bar tap) schedules the timed cues, sets the animation once with mix 0 (its events
// to the event cues) and, when it ends, loops the idle unless empty and completes the step.
#include <string>

#include "src/steps/Template/AdsStep.h"
#include "src/steps/Template/PlayAnimationStep.h"

namespace Pelmora::Blue::Step5 {

class ClawDecorStep : public PlayAnimationStep {
public:
    // ---- Set in the editor ----
    engine::Ref<AdsStep> _adsStep;
    std::string _animationNameWithAds;
    std::string _animationNameNoAds;
    bool _isFinalStep = false;

    void ListReferences(StepReferences& out) const override;

protected:
    void PlayAnimation() override;
};

}  // namespace Pelmora::Blue::Step5

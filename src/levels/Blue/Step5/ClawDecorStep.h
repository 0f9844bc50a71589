#pragma once
// ClawDecorStep: the closing animation, chosen by the answer to an earlier offer:
// _animationNameWithAds when the player watched _adsStep's advertisement, otherwise
// _animationNameNoAds (a missing _adsStep reads as not watched); with _isFinalStep the chosen one
// becomes the idle, so it loops on after the level ends. PlayAnimation (at the start without the
// bar, or on the bar tap) schedules the timed cues, sets the animation once with mix 0 (its events
// to the event cues) and, when it ends, loops the idle unless empty and completes the step.
#include "src/steps/Template/AnimationStepWithAds.h"

namespace Pelmora::Blue::Step5 {

// The answer, the two names and _isFinalStep are the fields of AnimationStepWithAds.
class ClawDecorStep : public AnimationStepWithAds {
protected:
    void PlayAnimation() override;
};

}  // namespace Pelmora::Blue::Step5

#pragma once
// FinalStep: the closing animation with confetti. PlayAnimation (at the start without the bar, or
// on the bar tap, as the template does) plays _confettiEmitter, takes _animationNameWithAds when
// the player watched _adsStep's advertisement and _animationNameNoAds otherwise (a missing
// _adsStep reads as not watched), and with _isFinalStep makes it the idle too. Then the timed cues,
// the animation once (the template's _mixDuration, its events to the event cues) and, when it
// ends, the idle looped (_idleMixDuration) unless empty. The end of the animation does not complete
// the step: it completes kCompleteDelay seconds after PlayAnimation, however long the animation.
#include "platform/engine/object.h"
#include "platform/ui/ui_particle.h"
#include "src/steps/Template/AnimationStepWithAds.h"

namespace Pelmora::YellowTungTung {

// The answer, the two names and _isFinalStep are the fields of AnimationStepWithAds.
class FinalStep : public AnimationStepWithAds {
public:
    static constexpr float kCompleteDelay = 8.0f;

    // ---- Set in the editor ----
    engine::Ref<engine::UIParticle> _confettiEmitter;

protected:
    void PlayAnimation() override;
};

}  // namespace Pelmora::YellowTungTung

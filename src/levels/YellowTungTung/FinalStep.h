#pragma once
// FinalStep: the closing animation with confetti. PlayAnimation (at the start without the bar, or
// on the bar tap, as the template does) plays _confettiEmitter, takes _animationNameWithAds when
// the player watched _adsStep's advertisement and _animationNameNoAds otherwise (a missing
// _adsStep reads as not watched), and with _isFinalStep makes it the idle too. Then the timed cues,
// the animation once (the template's _mixDuration, its events to the event cues) and, when it
// ends, the idle looped (_idleMixDuration) unless empty. The end of the animation does not complete
// the step: it completes kCompleteDelay seconds after PlayAnimation, however long the animation.
#include <string>

#include "platform/engine/object.h"
#include "platform/ui/ui_particle.h"
#include "src/steps/Template/AdsStep.h"
#include "src/steps/Template/PlayAnimationStep.h"

namespace Pelmora::YellowTungTung {

class FinalStep : public PlayAnimationStep {
public:
    static constexpr float kCompleteDelay = 8.0f;

    // ---- Set in the editor ----
    engine::Ref<AdsStep> _adsStep;
    engine::Ref<engine::UIParticle> _confettiEmitter;
    std::string _animationNameWithAds;
    std::string _animationNameNoAds;
    bool _isFinalStep = false;

    void ListReferences(StepReferences& out) const override;

protected:
    void PlayAnimation() override;
};

}  // namespace Pelmora::YellowTungTung

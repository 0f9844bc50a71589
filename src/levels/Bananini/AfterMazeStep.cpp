/*
 * Picks the main and idle animation by the answer given in another step, then lets the base class
 * play them.
 */
#include "src/levels/Bananini/AfterMazeStep.h"

namespace Pelmora::Bananini {

void AfterMazeStep::ListReferences(StepReferences& out) const {
    out.Animate(_animationNameWithAds, "_animationNameWithAds");
    out.Animate(_animationNameNoAds, "_animationNameNoAds");
    out.Animate(_animationIdleWithAds, "_animationIdleWithAds");
    out.Animate(_animationIdleNoAds, "_animationIdleNoAds");
    out.ReadAnswer(_adsStep.get(), "_adsStep");
}

void AfterMazeStep::PlayAnimation() {
    // The answer is read when the animation plays, not when the step starts. Both inherited names
    // are overwritten before the base call.
    const bool watched = _adsStep && _adsStep->IsWatchedAds();
    _animationName = watched ? _animationNameWithAds : _animationNameNoAds;
    _idleAnimationName = watched ? _animationIdleWithAds : _animationIdleNoAds;
    PlayAnimationStep::PlayAnimation();
}

}  // namespace Pelmora::Bananini

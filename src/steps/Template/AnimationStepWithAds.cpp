/*
 * Picks the animation name from an earlier ad answer just before the base class plays it, so the
 * answer must be recorded by then.
 */
#include "src/steps/Template/AnimationStepWithAds.h"

namespace Pelmora {

void AnimationStepWithAds::PlayAnimation() {
    ChooseAnimation();
    PlayAnimationStep::PlayAnimation();
}

void AnimationStepWithAds::ChooseAnimation() {
    const bool watched = _adsStep && _adsStep->IsWatchedAds();
    _animationName = watched ? _animationNameWithAds : _animationNameNoAds;
    // This overwrites the idle name set in the editor, which is why ListReferences leaves that
    // name out for a final step.
    if (_isFinalStep) _idleAnimationName = _animationName;
}

void AnimationStepWithAds::ListReferences(StepReferences& out) const {
    out.Animate(_animationNameWithAds, "_animationNameWithAds");
    out.Animate(_animationNameNoAds, "_animationNameNoAds");
    if (!_isFinalStep) out.Animate(_idleAnimationName, "_idleAnimationName");
    out.ReadAnswer(_adsStep.get(), "_adsStep");
}

}  // namespace Pelmora

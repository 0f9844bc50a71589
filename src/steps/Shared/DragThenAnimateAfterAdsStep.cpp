/*
 * Swaps the animation and idle names of a drag-then-animate step according to an earlier step's ad
 * answer, and leaves the drag itself to the base class.
 */
#include "src/steps/Shared/DragThenAnimateAfterAdsStep.h"

#include "src/steps/Template/StepAnimation.h"

namespace Pelmora::Common {

void DragThenAnimateAfterAdsStep::PlayAnimation() {
    // The answer is read when the drop succeeds, not at the start. HandleSpineEvent is inherited,
    // so its member pointer belongs to DragThenAnimateStep, and the cast gives Bind an object of
    // that same type.
    PlayStepAnimation(*this, _monsterSpine.get(), IsWatched() ? _animationNameAds : _animationName,
                      _animationMixDuration, _soundDatas, _vibrateDatas,
                      engine::Action<const std::string&>::Bind(static_cast<DragThenAnimateStep*>(this),
                                                               &DragThenAnimateAfterAdsStep::HandleSpineEvent),
                      engine::Action<>::Bind(this, &DragThenAnimateAfterAdsStep::HandleAnimationComplete));
}

void DragThenAnimateAfterAdsStep::HandleAnimationComplete() {
    PlayIdle(_monsterSpine.get(), IsWatched() ? _idleAnimationNameAds : _idleAnimationName, _idleMixDuration);
    CompleteStep();
}

void DragThenAnimateAfterAdsStep::ListReferences(StepReferences& out) const {
    // The base lists the names used when the offer was not watched.
    DragThenAnimateStep::ListReferences(out);
    out.Animate(_animationNameAds, "_animationNameAds");
    out.Animate(_idleAnimationNameAds, "_idleAnimationNameAds");
    out.ReadAnswer(_adsStep.get(), "_adsStep");
}

}  // namespace Pelmora::Common

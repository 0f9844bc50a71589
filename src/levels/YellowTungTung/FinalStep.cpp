#include "src/levels/YellowTungTung/FinalStep.h"

#include "src/steps/Template/StepAnimation.h"

namespace Pelmora::YellowTungTung {

void FinalStep::PlayAnimation() {
    if (_confettiEmitter) _confettiEmitter->Play();
    _animationName = _adsStep && _adsStep->IsWatchedAds() ? _animationNameWithAds : _animationNameNoAds;
    if (_isFinalStep) _idleAnimationName = _animationName;
    engine::Ref<FinalStep> self(this);
    PlayStepAnimation(*this, _monsterSpine.get(), _animationName, _mixDuration, _soundDatas, _vibrateDatas,
                      engine::Action<const std::string&>([self](const std::string& e) {
                          if (FinalStep* step = self.get()) step->HandleSpineEvent(e);
                      }),
                      engine::Action<>([self] {
                          if (FinalStep* step = self.get())
                              PlayIdle(step->_monsterSpine.get(), step->_idleAnimationName, step->_idleMixDuration);
                      }));
    CompleteStepAfter(kCompleteDelay);
}

void FinalStep::ListReferences(StepReferences& out) const {
    out.Animate(_animationNameWithAds, "_animationNameWithAds");
    out.Animate(_animationNameNoAds, "_animationNameNoAds");
    if (!_isFinalStep) out.Animate(_idleAnimationName, "_idleAnimationName");
    out.ReadAnswer(_adsStep.get(), "_adsStep");
}

}  // namespace Pelmora::YellowTungTung

#include "src/levels/Blue/Step5/ClawDecorStep.h"

#include "src/shell/Utility/SpineHelper.h"
#include "src/steps/Template/StepAnimation.h"

namespace Pelmora::Blue::Step5 {

void ClawDecorStep::PlayAnimation() {
    _animationName = _adsStep && _adsStep->IsWatchedAds() ? _animationNameWithAds : _animationNameNoAds;
    if (_isFinalStep) _idleAnimationName = _animationName;
    engine::Ref<ClawDecorStep> self(this);
    PlayStepAnimation(*this, _monsterSpine.get(), _animationName, 0, _soundDatas, _vibrateDatas,
                      engine::Action<const std::string&>([self](const std::string& e) {
                          if (ClawDecorStep* step = self.get()) step->HandleSpineEvent(e);
                      }),
                      engine::Action<>([self] {
                          ClawDecorStep* step = self.get();
                          if (!step) return;
                          if (!step->_idleAnimationName.empty())
                              SpineHelper::SetAnimation(step->_monsterSpine.get(), step->_idleAnimationName, true);
                          step->CompleteStep();
                      }));
}

void ClawDecorStep::ListReferences(StepReferences& out) const {
    out.Animate(_animationNameWithAds, "_animationNameWithAds");
    out.Animate(_animationNameNoAds, "_animationNameNoAds");
    if (!_isFinalStep) out.Animate(_idleAnimationName, "_idleAnimationName");
    out.ReadAnswer(_adsStep.get(), "_adsStep");
}

}  // namespace Pelmora::Blue::Step5

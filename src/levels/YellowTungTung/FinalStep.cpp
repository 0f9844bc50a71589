/*
 * Plays the closing animation with confetti and settles into an idle when it ends. ChooseAnimation
 * runs before _animationName is read.
 */
#include "src/levels/YellowTungTung/FinalStep.h"

#include "src/steps/Template/StepAnimation.h"

namespace Pelmora::YellowTungTung {

void FinalStep::PlayAnimation() {
    if (_confettiEmitter) _confettiEmitter->Play();
    ChooseAnimation();
    engine::Ref<FinalStep> self(this);
    PlayStepAnimation(*this, _monsterSpine.get(), _animationName, _mixDuration, _soundDatas, _vibrateDatas,
                      engine::Action<const std::string&>([self](const std::string& e) {
                          if (FinalStep* step = self.get()) step->HandleSpineEvent(e);
                      }),
                      engine::Action<>([self] {
                          if (FinalStep* step = self.get())
                              PlayIdle(step->_monsterSpine.get(), step->_idleAnimationName, step->_idleMixDuration);
                      }));
    // The delay counts from the start of the animation, not from its end, so completion does not
    // wait for the idle.
    CompleteStepAfter(kCompleteDelay);
}

}  // namespace Pelmora::YellowTungTung

/*
 * Picks the closing animation with ChooseAnimation, hands it to the shared PlayStepAnimation, and
 * finishes the step from the end callback.
 */
#include "src/levels/Blue/Step5/ClawDecorStep.h"

#include "src/shell/Utility/SpineHelper.h"
#include "src/steps/Template/StepAnimation.h"

namespace Pelmora::Blue::Step5 {

void ClawDecorStep::PlayAnimation() {
    ChooseAnimation();
    // Both callbacks look the step up again through this Ref, so one that runs after the step is
    // gone does nothing.
    engine::Ref<ClawDecorStep> self(this);
    PlayStepAnimation(*this, _monsterSpine.get(), _animationName, 0, _soundDatas, _vibrateDatas,
                      engine::Action<const std::string&>([self](const std::string& e) {
                          if (ClawDecorStep* step = self.get()) step->HandleSpineEvent(e);
                      }),
                      engine::Action<>([self] {
                          ClawDecorStep* step = self.get();
                          if (!step) return;
                          // The idle goes on before CompleteStep, so an animation started by the
                          // completion replaces it, not the reverse.
                          if (!step->_idleAnimationName.empty())
                              SpineHelper::SetAnimation(step->_monsterSpine.get(), step->_idleAnimationName, true);
                          step->CompleteStep();
                      }));
}

}  // namespace Pelmora::Blue::Step5

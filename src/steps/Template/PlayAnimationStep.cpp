/*
 * Runs the step as a chain of callbacks: a start or a tap leads to PlayAnimation, which hands the
 * shared player two handlers bound to this step, one for the animation's events and one for its
 * end. The same sound list feeds the timed cues, the event cues and the stop on destruction.
 */
#include "src/steps/Template/PlayAnimationStep.h"

#include "src/steps/Common/AnimationCues.h"
#include "src/steps/Template/StepAnimation.h"

namespace Pelmora {

void PlayAnimationStep::StartStep() {
    StepController::StartStep();
    if (!_isShowItemBarWhenStart) PlayAnimation();
}

void PlayAnimationStep::HandleItemBarClicked() { PlayAnimation(); }

void PlayAnimationStep::PlayAnimation() {
    PlayStepAnimation(*this, _monsterSpine.get(), _animationName, _mixDuration, _soundDatas, _vibrateDatas,
                      engine::Action<const std::string&>::Bind(this, &PlayAnimationStep::HandleSpineEvent),
                      engine::Action<>::Bind(this, &PlayAnimationStep::HandleAnimationComplete));
}

void PlayAnimationStep::HandleAnimationComplete() {
    // The idle goes first: set after CompleteStep, it could replace an animation that completion
    // had just started on the same track.
    PlayIdle(_monsterSpine.get(), _idleAnimationName, _idleMixDuration);
    CompleteStep();
}

void PlayAnimationStep::HandleSpineEvent(const std::string& eventName) {
    AnimationCues::PlayEventCues(eventName, _soundDatas, _vibrateDatas);
}

void PlayAnimationStep::OnDestroy() { AnimationCues::StopListedSounds(_soundDatas); }

void PlayAnimationStep::ListReferences(StepReferences& out) const {
    out.Animate(_animationName, "_animationName");
    out.Animate(_idleAnimationName, "_idleAnimationName");
}

}  // namespace Pelmora

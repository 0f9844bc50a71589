/*
 * Plays a hands-off scene in which the end of the claw's animation, not the player, completes the
 * step. Sounds and vibrations run on their own timers beside it and do not hold it up.
 */
#include "src/levels/Tom/Steps/GetClampStep.h"

#include "platform/engine/log.h"
#include "src/shell/Utility/SpineHelper.h"
#include "src/steps/Common/AnimationCues.h"

namespace Pelmora::TomLevel {

void GetLampStep::StartStep() {
    StepController::StartStep();
    Pelmora::AnimationCues::ScheduleTimedCues(*this, _soundDatas, _vibrateDatas);
    if (_audioManager) _audioManager->PlaySound(ESound::SFX_Claw_Move, 1, 0, false, false, 0);
    spine::SkeletonAnimation* claw = _clampAnimation.get();
    // Tested after the cues and the sound have started, so those play even when the claw is
    // absent.
    if (!claw) {
        engine::Debug::LogError(gameObject().name() + ": no claw to bring the lamp in");
        CompleteStep();
        return;
    }
    claw->gameObject().SetActive(true);
    engine::Ref<GetLampStep> self(this);
    SpineHelper::OnComplete(SpineHelper::SetAnimation(claw, kLampAnimation, false), [self] {
        GetLampStep* step = self.get();
        if (!step || step->completeCount() > 0) return;
        // No callback is attached here: the step completes as this animation starts, not when it
        // ends.
        SpineHelper::SetAnimation(step->_clampAnimation.get(), kLampIdleAnimation, false);
        step->CompleteStep();
    });
}

void GetLampStep::OnDestroy() { Pelmora::AnimationCues::StopListedSounds(_soundDatas); }

void GetLampStep::ListReferences(Pelmora::StepReferences& out) const {
    out.Animate(kLampAnimation, "lamp (claw)", _clampAnimation.get());
    out.Animate(kLampIdleAnimation, "lamp_idle (claw)", _clampAnimation.get());
}

}  // namespace Pelmora::TomLevel

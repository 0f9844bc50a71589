/*
 * Hands a valid drop over to a shared Injection: the step's editor fields are copied into its
 * settings, and the end callback completes the step.
 */
#include "src/levels/Bananini/InjectEyeStep.h"

namespace Pelmora::Bananini {

void InjectEyeStep::ListReferences(StepReferences& out) const {
    DragThenAnimateStep::ListReferences(out);
    out.Animate(_idleAnimationComplete, "_idleAnimationComplete");
}

void InjectEyeStep::HandleItemDropped(DraggableItem& item) {
    if (!item.IsTouching(_target.get())) return;
    // Done before the injection starts, so a later drop cannot start another one over it.
    StopListeningToDrops();
    item.gameObject().SetActive(false);
    if (engine::Collider2D* target = _target.get()) target->gameObject().SetActive(false);
    PlayAnimation();
}

void InjectEyeStep::PlayAnimation() {
    InjectionSettings settings;
    settings.animation = _animationName;
    settings.idle = _idleAnimationName;
    settings.idleComplete = _idleAnimationComplete;
    settings.injectionMix = _animationMixDuration;
    settings.idleMix = _idleMixDuration;
    settings.releaseIdleMix = _idleMixDuration;
    settings.soundVibrationMs = 150;
    settings.stopSoundAtEnd = true;
    // The injection is shared and could outlive the step, so the callback tests a Ref and does
    // nothing once the step is gone.
    engine::Ref<InjectEyeStep> self(this);
    _injection = Injection::Start(std::move(settings), _monsterSpine.get(), _clickHandler.get(), _touchTutorial.get(), [self] {
        if (self) self->CompleteStep();
    });
}

}  // namespace Pelmora::Bananini

/*
 * Chains a single drop into a timed sequence that ends the step. The accepted drop replaces the
 * bottle with a separate skeleton, whose animation end starts a slide off to the side, and the end
 * of that slide completes the step. The stain, its sound and its vibration run on their own timer
 * beside this chain.
 */
#include "src/levels/Salesman/Step3/PovidineStep.h"

#include "platform/tween/tween.h"
#include "src/framework/AudioManager/SoundIds.h"
#include "src/framework/DelayedCall/DelayedCallExtension.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::Salesman::Step3 {

void PovidineStep::StartStep() {
    StepController::StartStep();
    if (DraggableItem* bottle = _draggableItem.get()) {
        // Connected before the bottle is switched on, so an arrival reported during activation is
        // heard too.
        _appear = bottle->OnAppearComplete.Connect(this, &PovidineStep::OnAppearComplete);
        _pickUp = bottle->OnPickUp.Connect(this, &PovidineStep::OnPickUp);
        _drop = bottle->OnDrop.Connect(this, &PovidineStep::OnDrop);
        bottle->gameObject().SetActive(true);
    }
    if (_toolObj) _toolObj->gameObject().SetActive(true);
}

void PovidineStep::OnAppearComplete(DraggableItem&) { SetObjectsActive(_tutorialObjects, true); }

void PovidineStep::OnPickUp(DraggableItem&) { SetObjectsActive(_tutorialObjects, false); }

void PovidineStep::OnDrop(DraggableItem& bottle) {
    // A miss changes nothing here, and the step keeps listening for another drop.
    if (!bottle.IsTouching(_target.get())) return;
    bottle.gameObject().SetActive(false);
    PlayAnimation();
}

void PovidineStep::PlayAnimation() {
    if (spine::SkeletonAnimation* povidine = _povidineAnimation.get()) {
        povidine->gameObject().SetActive(true);
        spine::TrackEntryPtr entry = SpineHelper::SetAnimation(povidine, _animationName, false);
        if (entry) entry->SetMixDuration(_animationMixDuration);
        SpineHelper::OnComplete(entry, engine::Action<>::Bind(this, &PovidineStep::OnAnimationComplete));
    }
    engine::Ref<engine::GameObject> medical = _medicalObj;
    // Counted from the drop, not from the animation's end. With a 2 s animation the stain shows at
    // 0.5 s and the step completes at 2.5 s; even a 0.2 s animation completes at 0.7 s, still
    // after the stain.
    Framework::DelayedCallExtension::InvokeDelay(*this, kMedicalDelay, [medical] {
        if (engine::GameObject* stain = medical.get()) stain->SetActive(true);
        Framework::AudioHelper::PlaySound(ESound::SFX_Glue);
        Framework::Vibration::Vibrate(kBuzzMs);
    });
}

void PovidineStep::OnAnimationComplete() {
    spine::SkeletonAnimation* povidine = _povidineAnimation.get();
    if (!povidine) return;
    engine::Ref<PovidineStep> self(this);
    engine::Ref<spine::SkeletonAnimation> skeleton(povidine);
    // Step and skeleton are held and checked separately, so the skeleton is still switched off if
    // the step is gone by then.
    engine::Tween::MoveX(povidine->transform(), kLeaveX, kLeaveDuration).OnComplete([self, skeleton] {
        if (spine::SkeletonAnimation* s = skeleton.get()) s->gameObject().SetActive(false);
        PovidineStep* step = self.get();
        if (!step) return;
        // Unlocked before completion, so the tool can already be dragged when whatever follows the
        // step begins.
        if (step->_toolObj) step->_toolObj->SetActiveDraggable(true);
        step->CompleteStep();
    });
}

void PovidineStep::ListReferences(StepReferences& out) const {
    // The skeleton is passed along because this name belongs to the povidine skeleton, not to the
    // monster.
    out.Animate(_animationName, "_animationName", _povidineAnimation.get());
}

}  // namespace Pelmora::Salesman::Step3

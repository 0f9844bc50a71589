/*
 * Drives a two-stage task: the spoon has to take ice from the bucket before a drop on the head
 * counts. Update polls for the scoop, and the spoon's own ice flag links it to the drop handler. A
 * good drop starts two independent timelines, a delayed change of sounds and a monster animation,
 * and the end of the animation completes the step.
 */
#include "src/levels/TatataSahur/Step_1/CoolingHeadStep.h"

#include "src/framework/DelayedCall/DelayedCallExtension.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::TatataSahur::Step1 {

void CoolingHeadStep::StartStep() {
    StepController::StartStep();
    if (IceSpoon* spoon = _iceSpoon.get()) {
        _pickUp = spoon->OnPickUp.Connect(this, &CoolingHeadStep::OnSpoonPickedUp);
        _drop = spoon->OnDrop.Connect(this, &CoolingHeadStep::OnSpoonDropped);
    }
    PlaySound(ESound::SFX_Boiling, true);
}

void CoolingHeadStep::PlaySound(ESound sound, bool loop) {
    if (_audioManager) _audioManager->PlaySound(sound, 1, 0, loop);
}

void CoolingHeadStep::HandleItemBarClicked() {
    if (IceSpoon* spoon = _iceSpoon.get()) spoon->gameObject().SetActive(true);
    if (IceBucket* bucket = _iceBucket.get()) {
        // The callback needs nothing but the hint, so it holds a Ref to that and not to the step.
        engine::Ref<engine::GameObject> tutorial = _tutorial;
        bucket->PlayAppearAnimation([tutorial] {
            if (tutorial) tutorial->SetActive(true);
        });
    }
}

void CoolingHeadStep::OnSpoonPickedUp(Pelmora::DraggableItem&) {
    if (_tutorial) _tutorial->SetActive(false);
}

void CoolingHeadStep::Update() {
    IceSpoon* spoon = _iceSpoon.get();
    IceBucket* bucket = _iceBucket.get();
    // AddIce() sets the ice flag at once, before the spoon has finished tipping, so the next frame
    // stops here and the scoop happens once.
    if (!spoon || !bucket || spoon->IsIceAdded() || !spoon->IsTouching(bucket->Collider())) return;
    PlaySound(ESound::SFX_Take_Ices);
    bucket->SetEmpty();
    spoon->AddIce();
}

void CoolingHeadStep::OnSpoonDropped(Pelmora::DraggableItem& item) {
    IceSpoon* spoon = _iceSpoon.get();
    // A drop without ice or away from the head leaves the connection in place, so the player can
    // try again.
    if (_isCooled || !spoon || !spoon->IsIceAdded() || !item.IsTouching(_charHead.get())) return;
    _isCooled = true;
    _drop.Reset();
    PlaySound(ESound::SFX_Broken);
    engine::Ref<CoolingHeadStep> self(this);
    // The callback may run after the step is gone, so it looks the step up again through the Ref.
    Framework::DelayedCallExtension::InvokeDelay(*this, kExtinguishDelay, [self] {
        CoolingHeadStep* step = self.get();
        if (!step) return;
        Framework::Vibration::Vibrate(100);
        if (step->_audioManager) step->_audioManager->StopSound(ESound::SFX_Boiling);
        step->PlaySound(ESound::SFX_Fire_Extinguished);
    });
    if (IceBucket* bucket = _iceBucket.get()) bucket->PlayDisappearAnimation();
    spoon->gameObject().SetActive(false);
    SpineHelper::OnComplete(SpineHelper::SetAnimation(_monsterSpine.get(), kCoolingAnimation, false), [self] {
        CoolingHeadStep* step = self.get();
        // A count above 0 means the step was already completed, so a late animation end neither
        // restarts the idle loop nor completes it a second time.
        if (!step || step->completeCount() > 0) return;
        SpineHelper::SetAnimation(step->_monsterSpine.get(), kIdleAnimation, true);
        step->CompleteStep();
    });
}

void CoolingHeadStep::CompleteStep() {
    _pickUp.Reset();
    _drop.Reset();
    StepController::CompleteStep();
}

void CoolingHeadStep::OnDestroy() {
    // The boiling sound loops, so it would play on if the step were destroyed before the delayed
    // stop had run.
    if (_audioManager) _audioManager->StopSound(ESound::SFX_Boiling);
}

void CoolingHeadStep::ListReferences(Pelmora::StepReferences& out) const {
    out.Animate(kCoolingAnimation, "step_2");
    out.Animate(kIdleAnimation, "idle_2");
}

}  // namespace Pelmora::TatataSahur::Step1

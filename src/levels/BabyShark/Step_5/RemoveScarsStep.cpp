/*
 * Runs a scratch-off step driven by one draggable tool. Pick-up and drop choose the monster's
 * animation, while the per-frame update does the scratching. Whether the work is finished is
 * judged at a drop and not during scratching, so the last scar can be clean while the step still
 * waits for the player to let go.
 */
#include "src/levels/BabyShark/Step_5/RemoveScarsStep.h"

#include "platform/engine/log.h"
#include "src/levels/BabyShark/ManualScratch.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::BabyShark::Step_5 {

void RemoveScarsStep::StartStep() {
    StepController::StartStep();
    if (Pelmora::DraggableItem* laser = _machineLaserScar.get()) {
        _pickUp = laser->OnPickUp.Connect(this, &RemoveScarsStep::OnPickedUp);
        _drop = laser->OnDrop.Connect(this, &RemoveScarsStep::OnDropped);
    }
}

void RemoveScarsStep::HandleItemBarClicked() {
    engine::Debug::Log("Towel Active");
    if (_machineLaserScar) _machineLaserScar->gameObject().SetActive(true);
}

void RemoveScarsStep::OnPickedUp(Pelmora::DraggableItem&) {
    SpineHelper::SetAnimation(_monsterSpine.get(), kLaserAnimation, true);
}

void RemoveScarsStep::Update() { ScratchWithTool(_machineLaserScar.get(), _listScars); }

// The animations are set after CompleteStep, so they replace whatever the next step sets while it
// starts.
void RemoveScarsStep::OnDropped(Pelmora::DraggableItem& item) {
    if (!AreAllClean(_listScars)) {
        SpineHelper::SetAnimation(_monsterSpine.get(), kIdleAnimation, true);
        return;
    }
    engine::Debug::Log("Clear Blood");
    CompleteStep();
    item.set_enabled(false);
    SpineHelper::SetAnimation(_monsterSpine.get(), kDoneAnimation, false);
    SpineHelper::AddAnimation(_monsterSpine.get(), kIdleAnimation, true);
}

void RemoveScarsStep::CompleteStep() {
    // Both connections go before the base completes, so a later drop cannot complete the step
    // twice.
    _pickUp.Reset();
    _drop.Reset();
    StepController::CompleteStep();
}

void RemoveScarsStep::ListReferences(Pelmora::StepReferences& out) const {
    out.Animate(kLaserAnimation, "step10");
    out.Animate(kIdleAnimation, "idle5");
    out.Animate(kDoneAnimation, "step10_done");
}

}  // namespace Pelmora::BabyShark::Step_5

/*
 * Lets the player rub a list of layers with a towel and finishes on a drop. Update does the
 * rubbing, but only OnDropped tests the result, so cleaning the last patch does not end the step
 * until the towel is let go.
 */
#include "src/levels/BabyShark/Step_1/ClearBloodStep.h"

#include "platform/engine/log.h"
#include "src/levels/BabyShark/ManualScratch.h"

namespace Pelmora::BabyShark::Step1 {

void ClearBloodStep::StartStep() {
    StepController::StartStep();
    if (Pelmora::DraggableItem* towel = _towel.get()) {
        _pickUp = towel->OnPickUp.Connect(this, &ClearBloodStep::OnPickedUp);
        _drop = towel->OnDrop.Connect(this, &ClearBloodStep::OnDropped);
    }
}

void ClearBloodStep::HandleItemBarClicked() {
    engine::Debug::Log("Towel Active");
    if (_towel) _towel->gameObject().SetActive(true);
}

// No check is needed here: ScratchWithTool does nothing unless the towel is active and held.
void ClearBloodStep::Update() { ScratchWithTool(_towel.get(), _listBloods); }

void ClearBloodStep::OnDropped(Pelmora::DraggableItem& item) {
    if (!AreAllClean(_listBloods)) return;
    engine::Debug::Log("Clear Blood");
    item.set_enabled(false);
    CompleteStep();
}

void ClearBloodStep::CompleteStep() {
    _pickUp.Reset();
    _drop.Reset();
    StepController::CompleteStep();
}

}  // namespace Pelmora::BabyShark::Step1

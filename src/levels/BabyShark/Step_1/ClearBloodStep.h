#pragma once
// ClearBloodStep: the player wipes the blood patches (scratch layers) with a towel.
//   StartStep    the base start; listens to the towel's pick-up (nothing) and drop.
//   bar tap      logs "Towel Active" and the towel comes in.
//   every frame  while the towel is held, every blood layer is stamped at its tip (ManualScratch.h).
//   drop         once every layer is clean: logs "Clear Blood", the towel is switched off and the
//                step completes. Otherwise the towel goes home and the player goes on.
#include <vector>

#include "platform/engine/connection.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Scratch/ScratchHandler.h"

namespace Pelmora::BabyShark::Step1 {

class ClearBloodStep : public Pelmora::StepController {
public:
    // ---- Set in the editor ----
    engine::Ref<Pelmora::DraggableItem> _towel;
    std::vector<engine::Ref<Pelmora::ScratchHandler>> _listBloods;

    void StartStep() override;

protected:
    void HandleItemBarClicked() override;
    void CompleteStep() override;
    void Update() override;

private:
    void OnPickedUp(Pelmora::DraggableItem&) {}
    void OnDropped(Pelmora::DraggableItem& item);

    engine::ScopedConnection _pickUp, _drop;
};

}  // namespace Pelmora::BabyShark::Step1

#pragma once
// RemoveScarsStep: the player burns the scars off with a laser machine.
//   StartStep    the base start; listens to the laser's pick-up and drop.
//   bar tap      logs "Towel Active" and the laser comes in.
//   pick-up      the monster loops kLaserAnimation.
//   every frame  while the laser is held, every scar layer is stamped at its tip (ManualScratch.h).
//   drop         with a scar left: the monster loops kIdleAnimation. With every scar clean: logs
//                "Clear Blood", the step completes at once, the laser is switched off, and the
//                monster plays kDoneAnimation once, then loops kIdleAnimation. The next step thus
//                starts while kDoneAnimation plays: it must set no animation of its own until the
//                player's next tap.
#include <vector>

#include "platform/engine/connection.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Scratch/ScratchHandler.h"

namespace Pelmora::BabyShark::Step_5 {

class RemoveScarsStep : public Pelmora::StepController {
public:
    // ---- Set in the editor ----
    engine::Ref<Pelmora::DraggableItem> _machineLaserScar;
    std::vector<engine::Ref<Pelmora::ScratchHandler>> _listScars;

    static constexpr const char* kLaserAnimation = "step10";
    static constexpr const char* kIdleAnimation = "idle5";
    static constexpr const char* kDoneAnimation = "step10_done";

    void StartStep() override;
    void ListReferences(Pelmora::StepReferences& out) const override;

protected:
    void HandleItemBarClicked() override;
    void CompleteStep() override;
    void Update() override;

private:
    void OnPickedUp(Pelmora::DraggableItem& item);
    void OnDropped(Pelmora::DraggableItem& item);

    engine::ScopedConnection _pickUp, _drop;
};

}  // namespace Pelmora::BabyShark::Step_5

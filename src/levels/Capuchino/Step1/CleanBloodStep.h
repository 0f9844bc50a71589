#pragma once
// CleanBloodStep: the player wipes the blood away (a ScratchingStep). While the tool is held the
// whole monster skeleton runs at kHeldTimeScale (its scratching animation included); the drop
// puts it back to 1.
#include "src/steps/Scratch/ScratchingStep.h"

namespace Pelmora::Capuchino::Step1 {

class CleanBloodStep : public Pelmora::ScratchingStep {
public:
    static constexpr float kHeldTimeScale = 2;

protected:
    void HandlePickItemUp(Pelmora::DraggableItem& item) override;
    void HandleItemDropped(Pelmora::DraggableItem& item) override;
};

}  // namespace Pelmora::Capuchino::Step1

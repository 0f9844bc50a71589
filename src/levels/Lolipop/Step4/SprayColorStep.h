#pragma once
// SprayColorStep: the player sprays colour on the lollipop with a spray can (a scratching step whose
// layers are painted on).
//   pick-up     the template's, then the flow flip-book comes on and restarts, and SFX_Spray loops.
//   drop        the template's, then the flow stops on frame 0 and goes, and SFX_Spray stops.
//   completing  (after the base) kIdleAnimation ("idle_6") loops and every layer is switched off;
//               the next step must set no animation before a bar tap.
// Destroying the step stops SFX_Spray, so a can left spraying does not go on sounding.
#include "src/steps/Common/FrameByFrameAnimator.h"
#include "src/steps/Scratch/ScratchingStep.h"

namespace Pelmora::Lolipop::Step4 {

class SprayColorStep : public ScratchingStep {
public:
    static constexpr const char* kIdleAnimation = "idle_6";

    // ---- Set in the editor ----
    engine::Ref<FrameByFrameAnimator> _flowAnimator;  // the spray's flow

    void ListReferences(StepReferences& out) const override;

protected:
    void HandlePickItemUp(DraggableItem& item) override;
    void HandleItemDropped(DraggableItem& item) override;
    void CompleteStep() override;
    void OnDestroy() override;
};

}  // namespace Pelmora::Lolipop::Step4

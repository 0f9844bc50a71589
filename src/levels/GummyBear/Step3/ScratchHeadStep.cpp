/*
 * Ends a scratching step by hiding its layers and starting the monster's next idle.
 */
#include "src/levels/GummyBear/Step3/ScratchHeadStep.h"

#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::GummyBear::Step3 {

void ScratchHeadStep::CompleteStep() {
    // The layers are still active while the base completion runs; empty list entries are skipped
    // afterwards.
    ScratchingStep::CompleteStep();
    for (const auto& layer : _scratchHandlers)
        if (layer) layer->gameObject().SetActive(false);
    SpineHelper::SetAnimation(_monsterSpine.get(), kIdleAnimation, true);
}

void ScratchHeadStep::ListReferences(StepReferences& out) const {
    ScratchingStep::ListReferences(out);
    out.Animate(kIdleAnimation, "idle after scraping");
}

}  // namespace Pelmora::GummyBear::Step3

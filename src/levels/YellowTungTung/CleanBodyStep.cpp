/*
 * Adds a change of scene to the template's scratching start: the dirty head appears, the idle
 * loops and the soap foam fades away before its container is switched off.
 */
#include "src/levels/YellowTungTung/CleanBodyStep.h"

#include "src/framework/DelayedCall/DelayedCallExtension.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::YellowTungTung {

void CleanBodyStep::StartStep() {
    ScratchingStep::StartStep();
    if (_dirtyHead) _dirtyHead->SetActive(true);
    SpineHelper::SetAnimation(_monsterSpine.get(), kIdleAnimation, true);
    for (const auto& bubble : _foams)
        if (bubble) bubble->FadeOut();
    // The callback holds the container's reference, not the step's, and checks it again when the
    // delay is over.
    Framework::DelayedCallExtension::InvokeDelay(*this, kFoamsOffDelay, [container = _foamsContainer] {
        if (container) container->SetActive(false);
    });
}

void CleanBodyStep::ListReferences(StepReferences& out) const {
    ScratchingStep::ListReferences(out);
    out.Animate(kIdleAnimation, "CleanBodyStep");
}

}  // namespace Pelmora::YellowTungTung

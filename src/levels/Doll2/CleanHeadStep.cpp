/*
 * Chooses at the start between a full scratching step and an immediate finish, by the answer to
 * the earlier offer. The scrubbing path shares HideTouchedFoam with the body's step, but passes
 * the head's own list.
 */
#include "src/levels/Doll2/CleanHeadStep.h"

#include "src/levels/Doll2/CleanBodyStep.h"
#include "src/shell/Utility/SpineHelper.h"
#include "src/steps/Scratch/ScratchHandler.h"

namespace Pelmora::Doll2 {

void CleanHeadStep::StartStep() {
    const Pelmora::AdsStep* offer = _adsStep.get();
    // A missing offer counts as declined.
    if (offer && offer->IsWatchedAds()) {
        ScratchingStep::StartStep();
        if (TriggerChecker* checker = _checker.get())
            _checked = checker->OnTriggerEnter.Connect(this, &CleanHeadStep::OnTriggerEnterChecker);
        SpineHelper::SetAnimation(_monsterSpine.get(), kIdleAnimation, true);
        for (const auto& layer : _scratchHandlers)
            if (layer) layer->gameObject().SetActive(true);
        return;
    }
    // Skipped: no scrubbing, no bar; the head's foam goes.
    StartStepWithoutBar();
    // Nobody will scrub these blobs away on this path, so all of them are hidden here, before the
    // step completes.
    for (const auto& foam : _headFoams)
        if (foam) foam->Hide();
    CompleteStep();
}

void CleanHeadStep::OnTriggerEnterChecker(engine::Collider2D& col) { HideTouchedFoam(col, _headFoams); }

void CleanHeadStep::CompleteStep() {
    _checked.Reset();
    ScratchingStep::CompleteStep();
}

void CleanHeadStep::ListReferences(Pelmora::StepReferences& out) const {
    ScratchingStep::ListReferences(out);
    out.Animate(kIdleAnimation, "idle6 (while the head is cleaned)");
    out.ReadAnswer(_adsStep.get(), "_adsStep");
}

}  // namespace Pelmora::Doll2

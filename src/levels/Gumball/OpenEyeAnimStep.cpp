/*
 * Runs a step without player input: one animation plays, and its end, or its absence, leads to the
 * only place that completes the step.
 */
#include "src/levels/Gumball/OpenEyeAnimStep.h"

#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::Gumball {

void OpenEyeAnimStep::StartStep() {
    StepController::StartStep();
    spine::TrackEntryPtr open = SpineHelper::SetAnimation(_monsterSpine.get(), kOpenAnimation, false);
    SpineHelper::AddAnimation(_monsterSpine.get(), kOpenIdleAnimation, true);
    // Without a track entry no completion callback could arrive, so the step finishes at once.
    if (!open) {
        HandleOpened();
        return;
    }
    SpineHelper::OnComplete(open, engine::Action<>::Bind(this, &OpenEyeAnimStep::HandleOpened));
}

void OpenEyeAnimStep::HandleOpened() {
    // A second call after completion changes nothing.
    if (completeCount() > 0) return;
    if (_goCatFur) _goCatFur->SetActive(true);
    CompleteStep();
}

void OpenEyeAnimStep::ListReferences(Pelmora::StepReferences& out) const {
    out.Animate(kOpenAnimation, "kOpenAnimation");
    out.Animate(kOpenIdleAnimation, "kOpenIdleAnimation");
}

}  // namespace Pelmora::Gumball

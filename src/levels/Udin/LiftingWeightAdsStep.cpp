/*
 * Gates an inherited drag step on an earlier advertisement, either completing at once or bringing
 * in the tool.
 */
#include "src/levels/Udin/LiftingWeightAdsStep.h"

namespace Pelmora::Udin {

void LiftingWeightAdsStep::StartStep() {
    gameObject().SetActive(true);
    if (!_adsStep || !_adsStep->IsWatchedAds()) {
        CompleteStep();
        return;
    }
    // Listening comes before activation, so a signal raised while the tool switches on is heard.
    ListenToTool();
    ActivateTool();
}

void LiftingWeightAdsStep::HandleItemAppearComplete(Pelmora::DraggableItem&) { ShowTutorial(); }

void LiftingWeightAdsStep::ListReferences(Pelmora::StepReferences& out) const {
    DragThenAnimateStep::ListReferences(out);
    out.ReadAnswer(_adsStep.get(), "_adsStep");
}

}  // namespace Pelmora::Udin

#pragma once
// LiftingWeightAdsStep: the weights, a drag-then-animate bonus that runs only when the player
// watched the advertisement of an earlier ad-gated step (_adsStep).
//   StartStep   without the bar: switches the step's object on; not watched (or no _adsStep): the
//               step completes at once. Watched: listens to the tool as the template does and
//               switches it on at once (it slides in).
//   slid in     the hints show, whatever _isShowItemBarWhenStart says.
//   drop on the target and after: as DragThenAnimateStep.
#include "src/steps/Template/AdsStep.h"
#include "src/steps/Template/DragThenAnimateStep.h"

namespace Pelmora::Udin {

class LiftingWeightAdsStep : public Pelmora::DragThenAnimateStep {
public:
    // ---- Set in the editor ----
    engine::Ref<Pelmora::AdsStep> _adsStep;  // the ad-gated step whose answer decides

    void StartStep() override;
    void ListReferences(Pelmora::StepReferences& out) const override;

protected:
    void HandleItemAppearComplete(Pelmora::DraggableItem& item) override;
};

}  // namespace Pelmora::Udin

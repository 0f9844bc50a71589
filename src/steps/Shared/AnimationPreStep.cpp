/*
 * Starts the usable rows in list order, ties their events to the optional alert effect, and
 * completes on a timer that does not depend on how long the animations last.
 */
#include "src/steps/Shared/AnimationPreStep.h"

#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::Common {

void AnimationPreStep::StartStep() {
    StepController::StartStep();
    for (const AnimationData& row : _animationDatas) {
        spine::SkeletonAnimation* skeleton = row.Skeleton.get();
        if (!skeleton || row.AnimationName.empty()) continue;
        spine::TrackEntryPtr entry = SpineHelper::SetAnimation(skeleton, row.AnimationName, row.IsLoop);
        if (AlertEffect* alert = _alertEffect.get()) {
            SpineHelper::OnEvent(entry, engine::Action<const std::string&>::Bind(alert, &AlertEffect::PlayByEvent));
            alert->PlayByTime();
        }
    }
    CompleteStepAfter(_delayComplete);
}

void AnimationPreStep::ListReferences(StepReferences& out) const {
    for (size_t i = 0; i < _animationDatas.size(); ++i) {
        const AnimationData& row = _animationDatas[i];
        // The label keeps the row's place in the list, so the third row is reported as
        // _animationDatas[2] even when the rows before it have no skeleton.
        if (row.Skeleton) out.Animate(row.AnimationName, "_animationDatas[" + std::to_string(i) + "]", row.Skeleton.get());
    }
}

}  // namespace Pelmora::Common

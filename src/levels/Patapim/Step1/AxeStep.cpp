/*
 * Opens with a hammer animation, brings in the template's part after kAxeDelay, and moves a circle
 * indicator from branch to branch. The template's _currentAnimationCount doubles as the index into
 * _circleIndicators: PlayAnimation hides the circle at the old count, and OnBranchChopped shows
 * the one at the new count until _isDone.
 */
#include "src/levels/Patapim/Step1/AxeStep.h"

#include "src/framework/DelayedCall/DelayedCallExtension.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::Patapim::Step1 {

void AxeStep::ShowIndicator(int index, bool show) {
    // Indexes outside the list are ignored, so it may be shorter than the number of branches.
    if (index < 0 || index >= static_cast<int>(_circleIndicators.size())) return;
    if (engine::GameObject* indicator = _circleIndicators[static_cast<size_t>(index)].get()) indicator->SetActive(show);
}

void AxeStep::HandleItemBarClicked() {
    spine::TrackEntryPtr hammer = SpineHelper::SetAnimation(_monsterSpine.get(), kHammerAnimation, false);
    // No blending: the monster cuts straight into the hammer pose.
    if (hammer) hammer->SetMixDuration(0);
    SpineHelper::OnComplete(hammer, engine::Action<>::Bind(this, &AxeStep::OnHammerComplete));
    engine::Ref<AxeStep> self(this);
    Framework::DelayedCallExtension::InvokeDelay(*this, kAxeDelay, [self] {
        AxeStep* step = self.get();
        if (!step) return;
        // Named explicitly, since a plain call would replay the hammer and start the delay again.
        step->DragThenAnimateGroupStep::HandleItemBarClicked();
        step->ShowIndicator(0, true);
    });
}

void AxeStep::OnHammerComplete() { SpineHelper::SetAnimation(_monsterSpine.get(), kIdleAnimation, true); }

void AxeStep::PlayAnimation() {
    // Copied because the template's call may advance the counter: 1 before and 2 after means the
    // branch is already finished, with no animation end to wait for.
    const int count = *_currentAnimationCount;
    ShowIndicator(count, false);
    DragThenAnimateGroupStep::PlayAnimation();
    if (*_currentAnimationCount != count) {
        // A branch without an animation is chopped at once.
        OnBranchChopped();
        return;
    }
    // Heard after the template's own completion handler on the same entry.
    spine::SkeletonAnimation* monster = _monsterSpine.get();
    spine::TrackEntryPtr entry = monster ? monster->AnimationState().GetCurrent(0) : nullptr;
    if (entry && !entry->IsEnded()) SpineHelper::OnComplete(entry, engine::Action<>::Bind(this, &AxeStep::OnBranchChopped));
}

void AxeStep::OnBranchChopped() {
    if (!_isDone()) ShowIndicator(*_currentAnimationCount, true);
}

void AxeStep::ListReferences(StepReferences& out) const {
    DragThenAnimateGroupStep::ListReferences(out);
    out.Animate(kHammerAnimation, "the hammer");
    out.Animate(kIdleAnimation, "idle after the hammer");
}

}  // namespace Pelmora::Patapim::Step1

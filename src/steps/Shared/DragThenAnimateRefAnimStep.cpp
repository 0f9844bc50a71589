/*
 * Plays the drag's animation on a referenced skeleton and then brings in a second tool for the
 * next step. A bar tap runs the intro, whose end switches on the first tool; the inherited drop
 * handling then calls PlayAnimation. HandleAnimationComplete starts the second tool's move, and
 * HandleSpoonArrived completes the step once that move has ended.
 */
#include "src/steps/Shared/DragThenAnimateRefAnimStep.h"

#include "platform/engine/log.h"
#include "platform/tween/tween.h"
#include "src/shell/Utility/SpineHelper.h"
#include "src/steps/Common/AnimationCues.h"
#include "src/steps/Template/StepAnimation.h"

namespace Pelmora::Common {

void DragThenAnimateRefAnimStep::StartStep() { DragThenAnimateStep::StartStep(); }

void DragThenAnimateRefAnimStep::HandleItemBarClicked() {
    spine::SkeletonAnimation* ref = _refSkeleton.get();
    if (!ref) return;
    ref->gameObject().SetActive(true);
    spine::TrackEntryPtr entry = SpineHelper::SetAnimation(ref, kRefIntroAnimation, false);
    // The tool waits for the intro's end, so it cannot be dropped while the intro still plays.
    SpineHelper::OnComplete(entry, engine::Action<>::Bind(this, &DragThenAnimateRefAnimStep::HandleRefIntroComplete));
}

void DragThenAnimateRefAnimStep::HandleRefIntroComplete() { ActivateTool(); }

void DragThenAnimateRefAnimStep::PlayAnimation() {
    PlayStepAnimation(*this, _refSkeleton.get(), _animationName, _animationMixDuration, _soundDatas, _vibrateDatas,
                      engine::Action<const std::string&>::Bind(this, &DragThenAnimateRefAnimStep::HandleSpineEvent),
                      engine::Action<>::Bind(this, &DragThenAnimateRefAnimStep::HandleAnimationComplete));
}

void DragThenAnimateRefAnimStep::HandleSpineEvent(const std::string& eventName) {
    AnimationCues::PlayEventCues(eventName, _soundDatas, _vibrateDatas);
}

void DragThenAnimateRefAnimStep::HandleAnimationComplete() {
    engine::Debug::Log("Complete animation");
    if (spine::SkeletonAnimation* ref = _refSkeleton.get()) ref->gameObject().SetActive(false);
    DraggableItem* spoon = _spoonDraggable.get();
    engine::Transform* to = _tfSpoonMove.get();
    // Without a second tool or a place to put it there is nothing to move, so the step completes
    // at once.
    if (!spoon || !to) {
        CompleteStep();
        return;
    }
    spoon->gameObject().SetActive(true);
    // Dragging is off during the move so that the player cannot pull the tool away from the tween;
    // HandleSpoonArrived turns it on again.
    spoon->SetActiveDraggable(false);
    engine::Tween::Rotate(spoon->transform(), {0, 0, kSpoonAngleZ}, kSpoonMoveDuration);
    // The step may be destroyed before the tween ends, so the callback holds a Ref and tests it
    // before use.
    engine::Ref<DragThenAnimateRefAnimStep> self(this);
    engine::Tween::Move(spoon->transform(), to->position(), kSpoonMoveDuration).OnComplete([self] {
        if (self) self->HandleSpoonArrived();
    });
}

void DragThenAnimateRefAnimStep::HandleSpoonArrived() {
    DraggableItem* spoon = _spoonDraggable.get();
    engine::Transform* to = _tfSpoonMove.get();
    // Both objects are fetched again because either may have gone during the move. The step
    // completes even then.
    if (spoon && to) {
        spoon->SetDefaultPosition(to->position());
        spoon->SetActiveDraggable(true);
    }
    CompleteStep();
}

void DragThenAnimateRefAnimStep::ListReferences(StepReferences& out) const {
    const spine::SkeletonAnimation* ref = _refSkeleton.get();
    out.Animate(kRefIntroAnimation, "cream_1", ref);
    out.Animate(_animationName, "_animationName", ref);
}

}  // namespace Pelmora::Common

#pragma once
// DragThenAnimateRefAnimStep: a drag-then-animate step whose animation plays on a separate
// skeleton (a bowl, say), which then hands a second tool (a spoon) to the following step.
//
//   bar tap              switches the referenced skeleton on and plays its "cream_1" once; when it
//                        ends, switches the tool on (it slides in).
//   drop on the target   as DragThenAnimateStep; the animation is _animationName once on track 0
//                        of the referenced skeleton (mix _animationMixDuration), its events to the
//                        event cues, no idle. When it ends: logs "Complete animation", switches the
//                        referenced skeleton off, switches the second tool on undraggable, turns it
//                        to Z 170 degrees and moves it to _tfSpoonMove's world position, both in
//                        kSpoonMoveDuration; once there, that position becomes the second tool's
//                        home, it is draggable again, and the step completes.
// Positions are world positions throughout, wherever the second tool's parent sits. The second
// tool should not slide in by itself (_isPlayAppearAnimation false), or its slide fights the move.
#include "platform/skeleton/skeleton_animation.h"
#include "src/steps/Template/DragThenAnimateStep.h"

namespace Pelmora::Common {

class DragThenAnimateRefAnimStep : public DragThenAnimateStep {
public:
    static constexpr const char* kRefIntroAnimation = "cream_1";
    static constexpr float kSpoonAngleZ = 170;
    static constexpr float kSpoonMoveDuration = 0.5f;

    // ---- Set in the editor ----
    engine::Ref<spine::SkeletonAnimation> _refSkeleton;  // the skeleton that plays; its object starts inactive
    engine::Ref<DraggableItem> _spoonDraggable;          // the second tool
    engine::Ref<engine::Transform> _tfSpoonMove;         // where the second tool is put

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;

protected:
    void HandleItemBarClicked() override;
    void PlayAnimation() override;
    void HandleSpineEvent(const std::string& eventName) override;

private:
    void HandleRefIntroComplete();
    void HandleAnimationComplete();
    void HandleSpoonArrived();
};

}  // namespace Pelmora::Common

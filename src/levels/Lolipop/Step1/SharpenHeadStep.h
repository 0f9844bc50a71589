#pragma once
// SharpenHeadStep: the player sharpens the lollipop head with a grinder (a scratching step); the
// grinder's own skeleton runs only while it is dragged, and vibrations mark every 5 % of progress.
//
//   StartStep   the template start; kGrindingAnimation ("grinding") loops on track 0 of the
//               grinder's skeleton, frozen (time scale 0); listens to every layer's progress.
//   pick-up     the template's (scratching animation, hints hidden); SFX_Machine loops; the
//               grinding runs (time scale 1), from where it stopped.
//   drop        the template's (sound stops, idle, the end once every layer is clean); SFX_Machine
//               stops; the grinding freezes; the sparks go.
//   progress    the sparks show; each time the progress has risen kBuzzStep (0.05) above the
//               progress of the last buzz (0 at first), a 100 ms vibration.
//   completing  (after the base) stops listening to the layers' progress.
// Destroying the step stops SFX_Machine, so a grinder left running does not go on sounding.
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "platform/skeleton/skeleton_animation.h"
#include "src/steps/Scratch/ScratchingStep.h"

namespace Pelmora::Lolipop::Step1 {

class SharpenHeadStep : public ScratchingStep {
public:
    static constexpr const char* kGrindingAnimation = "grinding";
    static constexpr float kBuzzStep = 0.05f;
    static constexpr int kBuzzMs = 100;

    // ---- Set in the editor ----
    engine::Ref<spine::SkeletonAnimation> _toolAnimation;  // the grinder's skeleton
    engine::Ref<engine::GameObject> _effectObject;         // sparks while grinding

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;

protected:
    void HandlePickItemUp(DraggableItem& item) override;
    void HandleItemDropped(DraggableItem& item) override;
    void CompleteStep() override;
    void OnDestroy() override;

private:
    void OnLayerProgress(float progress);
    void SetGrindingSpeed(float scale);

    engine::Runtime<spine::TrackEntryPtr> _trackEntry;
    engine::Runtime<float> _lastProgress = 0.0f;
    std::vector<engine::ScopedConnection> _buzzes;  // one per layer
};

}  // namespace Pelmora::Lolipop::Step1

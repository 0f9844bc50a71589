#pragma once
// HairCutStep: the player cuts the monster's hair with a trimmer that scratches hair layers away
// (a scratching step); vibrations follow the summed progress.
//
//   Init        (after the base) takes the trimmer's DragHandler.
//   StartStep   switches every hair layer on, then the template start; kIdleAnimation ("idle6")
//               loops; once the trimmer is back home the rubbing sound stops.
//   progress    the template's (the rubbing sound unless playing), then the reported progress is
//               added to a running total; each time the total has grown kBuzzStep (5) past the
//               total of the last buzz, a 100 ms vibration runs and "Vibrate" is logged. Each
//               report adds the layer's whole progress so far, so the buzzes come closer as the
//               cut goes on.
//   completing  (after the base) stops listening to the trimmer's return and stops the sound.
#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "src/steps/Common/DragHandler.h"
#include "src/steps/Scratch/ScratchingStep.h"

namespace Pelmora::Patapim::Step2 {

class HairCutStep : public ScratchingStep {
public:
    static constexpr const char* kIdleAnimation = "idle6";
    static constexpr float kBuzzStep = 5;
    static constexpr int kBuzzMs = 100;

    void Init(spine::SkeletonAnimation* monsterSpine, LevelItemBar* itemsBar) override;
    void StartStep() override;
    void ListReferences(StepReferences& out) const override;

    float totalProgress() const { return *_totalProgress; }

protected:
    void HandleScratchProgressChanged(float progress) override;
    void CompleteStep() override;

private:
    void OnTrimmerHome();
    void StopScratchingSound() const;

    engine::Runtime<float> _lastProgress = 0.0f;
    engine::Runtime<float> _totalProgress = 0.0f;
    engine::Runtime<engine::Ref<DragHandler>> _dragHandler;
    engine::ScopedConnection _home;
};

}  // namespace Pelmora::Patapim::Step2

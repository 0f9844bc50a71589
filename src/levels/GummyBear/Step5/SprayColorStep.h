#pragma once
// SprayColorStep: the bonus behind a rewarded advertisement: the player sprays colour on the bear
// (a restore-mode colour layer) with a spray can whose flow is a flip-book.
//
//   Init        switches the colour layer off.
//   StartStep   the ad-gated start (the ad panel); listens to the sprayer (appear: hints; pick-up;
//               drop).
//   declined    the step completes (the layer stays hidden). Watched: IsWatchedAds, and the sprayer
//               and the colour layer come on.
//   held        every frame while the sprayer is out and dragged, the layer takes a stamp at the
//               sprayer's hit point with brush size kBrushSize (3).
//   pick-up     the flow comes on and restarts; hints hidden; SFX_Spray loops.
//   drop        SFX_Spray stops; the flow stops on frame 0 and goes. Once the layer is clean:
//               kIdleAnimation ("idle_6") loops, the layer is switched off, the sprayer cannot be
//               dragged any more and slides out to the left by 10, then the step completes.
// Completing stops listening to the sprayer; switching the step's object off stops SFX_Spray.
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Common/FrameByFrameAnimator.h"
#include "src/steps/Scratch/ScratchHandler.h"
#include "src/steps/Template/AdsStep.h"

namespace Pelmora::GummyBear::Step5 {

class SprayColorStep : public AdsStep {
public:
    static constexpr const char* kIdleAnimation = "idle_6";
    static constexpr float kBrushSize = 3;
    static constexpr float kSlideDistance = 10;

    // ---- Set in the editor ----
    engine::Ref<DraggableItem> _sprayer;
    engine::Ref<ScratchHandler> _handleSpray;          // the colour layer
    engine::Ref<FrameByFrameAnimator> _flowAnimator;   // the spray's flow
    std::vector<engine::Ref<engine::GameObject>> _tutorialObjects;

    void Init(spine::SkeletonAnimation* monsterSpine, LevelItemBar* itemsBar) override;
    void StartStep() override;
    void HandleWatchAdsButtonClicked(bool isWatch) override;
    void ListReferences(StepReferences& out) const override;

protected:
    void CompleteStep() override;
    void Update() override;
    void OnDisable() override;

private:
    void OnAppearComplete(DraggableItem& item);
    void OnPickUp(DraggableItem& item);
    void OnDrop(DraggableItem& item);

    engine::Runtime<bool> _isRunning = false;
    engine::Runtime<bool> _isLeaving = false;
    engine::ScopedConnection _appear, _pickUp, _drop;
};

}  // namespace Pelmora::GummyBear::Step5

#pragma once
// SpayHandleStep: the bonus behind a rewarded advertisement: a sprayer paints the new handle (a
// scratch layer, brush size kBrushSize).
//
//   StartStep      the ad panel (AdsStep); listens to the sprayer: its arrival shows the hints, a
//                  pick-up hides them.
//   answer         the monster moves kMoveAside units to the left (relative, kMoveDuration).
//                  Watched: IsWatchedAds, and the sprayer comes in. Declined: the monster loops
//                  kDeclinedIdleAnimation and the step completes.
//   every frame    while the sprayer is there and held, _handleSpray is stamped at its hit point.
//   drop           once _handleSpray is clean the sprayer is switched off and slides out 10 units
//                  to the left; when it is out the monster loops kDoneIdleAnimation and the step
//                  completes. Otherwise nothing (the player sprays on).
//   CompleteStep   switches _handleSpray's object off, sends the monster back to world x 0
//                  (kMoveDuration, not waited for) and completes at once.
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Scratch/ScratchHandler.h"
#include "src/steps/Template/AdsStep.h"

namespace Pelmora::TatataSahur::Step5 {

class SpayHandleStep : public Pelmora::AdsStep {
public:
    // ---- Set in the editor ----
    engine::Ref<Pelmora::DraggableItem> _sprayer;
    engine::Ref<Pelmora::ScratchHandler> _handleSpray;
    std::vector<engine::Ref<engine::GameObject>> _tutorials;

    void StartStep() override;
    void HandleWatchAdsButtonClicked(bool isWatch) override;
    void ListReferences(Pelmora::StepReferences& out) const override;

    static constexpr const char* kDeclinedIdleAnimation = "idle_5";
    static constexpr const char* kDoneIdleAnimation = "idle_6";
    static constexpr float kBrushSize = 2;
    static constexpr float kMoveAside = -3;
    static constexpr float kMoveDuration = 0.3f;
    static constexpr float kHomeX = 0;
    static constexpr float kSlideOutDistance = 10;

protected:
    void CompleteStep() override;
    void Update() override;

private:
    void OnAppeared(Pelmora::DraggableItem& item);
    void OnPickedUp(Pelmora::DraggableItem& item);
    void OnDropped(Pelmora::DraggableItem& item);

    engine::ScopedConnection _appear, _pickUp, _drop;
};

}  // namespace Pelmora::TatataSahur::Step5

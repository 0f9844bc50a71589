#pragma once
// RemoveScarsStepAds: a second scar removal, offered behind a rewarded advertisement.
//   StartStep    the ad panel (AdsStep); listens to the machine (its arrival shows the hints) and
//                to every layer's progress.
//   answer       watched: IsWatchedAds, and the machine comes in. Declined: _doneAnimation once,
//                then _idleAnimation loops and the step completes (at once without a done
//                animation).
//   pick-up      _scratchingAnimation loops; the hints hide.
//   every frame  while the machine is held, every layer of _handleScar is stamped at its tip.
//   progress     _scratchingSound plays unless it is playing already (a name that is no sound
//                plays nothing).
//   drop         _idleAnimation loops. With every layer clean the machine is switched off and
//                slides out 10 units to the left, and once it is out the step completes;
//                meanwhile _doneAnimation plays once and then _idleAnimation loops.
// Empty animation names are skipped.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Scratch/ScratchHandler.h"
#include "src/steps/Template/AdsStep.h"

namespace Pelmora::BabyShark::Steps::RemoveScarsStep {

class RemoveScarsStepAds : public Pelmora::AdsStep {
public:
    // ---- Set in the editor ----
    engine::Ref<Pelmora::DraggableItem> _machine;
    std::vector<engine::Ref<Pelmora::ScratchHandler>> _handleScar;
    std::string _scratchingSound = "SFX_DrawPen";
    std::string _scratchingAnimation;
    std::string _doneAnimation;
    std::string _idleAnimation;
    std::vector<engine::Ref<engine::GameObject>> _tutorialObjects;

    static constexpr float kSlideOutDistance = 10;

    void StartStep() override;
    void HandleWatchAdsButtonClicked(bool isWatch) override;
    void ListReferences(Pelmora::StepReferences& out) const override;

protected:
    void CompleteStep() override;
    void Update() override;

private:
    void OnAppeared(Pelmora::DraggableItem& item);
    void OnPickedUp(Pelmora::DraggableItem& item);
    void OnDropped(Pelmora::DraggableItem& item);
    void OnProgress(float progress);
    // The declined bonus: _doneAnimation once, then the idle and `then`; without a done animation,
    // `then` at once.
    void PlayDone(std::function<void()> then);
    void LoopIdle();

    engine::ScopedConnection _appear, _pickUp, _drop;
    std::vector<engine::ScopedConnection> _progress;  // one per layer
};

}  // namespace Pelmora::BabyShark::Steps::RemoveScarsStep

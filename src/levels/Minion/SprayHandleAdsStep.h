#pragma once
// SprayHandleAdsStep: a bonus behind a rewarded advertisement. Whatever the answer, the monster
// first shifts 3 units to the left (relative, 0.3 s).
//   watched    the sprayer comes in (its own slide) with the hints; while the player drags it, the
//              step sprays the layer _handleSpray clean at the sprayer's hit point with brush size
//              2. Each pick-up loops _scratchingAnimation, each drop _idleAnimationNoAds; the drop
//              that finds the layer clean loops _idleAnimationAds, makes the sprayer undraggable,
//              slides it out 10 units to the left and then completes the step.
//   declined   _idleAnimationNoAds loops and the step completes at once.
// Completing moves the monster back to world x = 0 (0.3 s) and only then ends the step, so the
// level goes on with the monster in its place. Empty animation names set nothing. The step plays
// no spray sound of its own.
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Scratch/ScratchHandler.h"
#include "src/steps/Template/AdsStep.h"

namespace Pelmora::MinionLevel {

class SprayHandleAdsStep : public AdsStep {
public:
    // ---- Set in the editor ----
    std::string _scratchingAnimation;  // looped while the sprayer is held
    std::string _idleAnimationNoAds;   // looped after each drop, and when the bonus is declined
    std::string _idleAnimationAds;     // looped once the layer is clean
    engine::Ref<DraggableItem> _sprayer;
    engine::Ref<ScratchHandler> _handleSpray;  // the layer sprayed away
    std::vector<engine::Ref<engine::GameObject>> _tutorials;

    static constexpr float kBrushSize = 2.0f;
    static constexpr float kShift = 3.0f;
    static constexpr float kMoveDuration = 0.3f;
    static constexpr float kSlideDistance = 10.0f;

    void StartStep() override;
    void HandleWatchAdsButtonClicked(bool isWatch) override;
    void ListReferences(StepReferences& out) const override;

protected:
    void CompleteStep() override;
    void Update() override;

private:
    void HandlePickUp(DraggableItem& item);
    void HandleDrop(DraggableItem& item);
    void HandleAppearComplete(DraggableItem& item);
    void Loop(const std::string& animation);
    void SetTutorialActive(bool active);

    engine::ScopedConnection _drop, _pickUp, _appear;
};

}  // namespace Pelmora::MinionLevel

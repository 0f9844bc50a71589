#pragma once
// ShowerStep: the player holds a shower head over the monster. Water runs while it is held
// (Shower) and the foam blobs vanish one after the other from the top down: the first _delayTimer
// s (0.5) after the pick-up (real time), then one every kNextFoamDelay s (0.25, game time) while
// the head stays held. When all are gone the step completes, then the blobs' container, the water
// and the head go off.
//   StartStep   the blobs under _foamContainer (active ones; the container is on by now), sorted by
//               world Y, highest first.
//   bar tap     the head and the water come; on the head's arrival the hint comes (once).
//   pick-up     _showingAnimationName looped; the hint goes; the first blob goes 0.5 s later.
//   drop        _idleAnimationName looped; the pending call is cancelled, so the hiding stops. The
//               next pick-up goes on with the next blob, 0.5 s after it.
// One call is pending at a time (the 0.5 s wait or the 0.25 s one), and a drop cancels either: a
// drop and a pick-up within 0.25 s start no second chain, and the step completes once.
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/tween/tween.h"
#include "src/levels/Tom/Items/IShowable.h"
#include "src/levels/Tom/Items/Shower.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::TomLevel {

class ShowerStep : public Pelmora::StepController {
public:
    // ---- Set in the editor ----
    engine::Ref<Pelmora::DraggableItem> _draggableItem;  // the shower head
    engine::Ref<Shower> _shower;
    engine::Ref<engine::Transform> _foamContainer;
    engine::Ref<engine::GameObject> _tutorialGo;
    std::string _idleAnimationName = "Idle";
    std::string _showingAnimationName = "Scrubbing";
    float _delayTimer = 0.5f;

    static constexpr float kNextFoamDelay = 0.25f;

    void StartStep() override;
    void ListReferences(Pelmora::StepReferences& out) const override;

    // The blobs in the order they vanish, and the next one's index.
    const std::vector<engine::Ref<IShowable>>& Foamables() const { return foamables; }
    int CurrentFoamIndex() const { return _currentFoamIndex; }

protected:
    void OnEnable() override;
    void HandleItemBarClicked() override;

private:
    void OnAppearComplete(Pelmora::DraggableItem& item);
    void OnPickUp(Pelmora::DraggableItem& item);
    void OnDrop(Pelmora::DraggableItem& item);
    void HideFoam();

    engine::Runtime<std::vector<engine::Ref<IShowable>>> foamables;
    engine::Runtime<engine::Tween> _tween;  // the pending call of the hiding chain
    engine::Runtime<bool> _isItemPicked = false;
    engine::Runtime<int> _currentFoamIndex = 0;
    engine::ScopedConnection _pickUp, _drop, _appear;
};

}  // namespace Pelmora::TomLevel

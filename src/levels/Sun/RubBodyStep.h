#pragma once
// RubBodyStep: the player rubs the monster's body with a scrubber; every cream bubble its hit point
// touches appears.
//
//   StartStep        listens to the scrubber's pick-up (the hint off), drop and arrival
//   bar tap          the bubbles' container and the scrubber on (the scrubber slides in)
//   arrived          (once) the hint on
//   every frame      each bubble of _creamBubbles, in order, that the scrubber's hit point touches
//                    (its HitBox) and that is not shown yet: vibrates 100 ms, SFX_SprayCement
//                    unless it is playing, Show(). This goes on between drops, so a bubble missed
//                    before shows as soon as the scrubber touches it.
//   drop             with every bubble shown: the scrubber is switched off and slides 10 units to
//                    the left (its own slide-out dropped), and the step completes at once.
//                    Otherwise the scrubber goes home and the player goes on.
#include <vector>

#include "platform/engine/connection.h"
#include "src/levels/Sun/Foam.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::SunLevel {

class RubBodyStep : public StepController {
public:
    static constexpr int kBubbleVibrationMs = 100;
    static constexpr float kSlideOutDistance = 10.0f;

    // ---- Set in the editor ----
    engine::Ref<DraggableItem> _scrubber;
    engine::Ref<engine::Transform> _bubbleContainer;
    std::vector<engine::Ref<Foam>> _creamBubbles;
    engine::Ref<engine::GameObject> _tutorial;

    void StartStep() override;

protected:
    void HandleItemBarClicked() override;
    void Update() override;

private:
    void HandlePickUp(DraggableItem& scrubber);
    void HandleDrop(DraggableItem& scrubber);
    void HandleAppeared(DraggableItem& scrubber);
    bool AllBubblesShown() const;

    engine::ScopedConnection _pickUp, _drop, _appear;
};

}  // namespace Pelmora::SunLevel

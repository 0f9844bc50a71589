#pragma once
// Grinder: the running grinder of the teeth step. Picked up: SFX_Machine loops, its running look
// (_grinderOn) shows and its flip-book restarts, then the usual pick-up (sound, sorting order,
// OnPickUp). Let go: the sound stops, the running look hides, the flip-book stops on its first
// frame, then the usual drop. Switched off: the usual, then the sound stops.
#include "platform/engine/object.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Common/FrameByFrameAnimator.h"

namespace Pelmora::BabyShark::Step2 {

class Grinder : public Pelmora::DraggableItem {
public:
    // ---- Set in the editor ----
    engine::Ref<Pelmora::FrameByFrameAnimator> _byFrameAnimator;
    engine::Ref<engine::GameObject> _grinderOn;

protected:
    void HandleDragStart() override;
    void HandleDragEnd() override;
    void OnDisable() override;
};

}  // namespace Pelmora::BabyShark::Step2

#pragma once
// Lighter: the lighter tool. Picked up (after the item's own pick-up): SFX_Scissors, its lid turns
// to the world rotation (0, 0, kLidOpenZ = -100) in kLidDuration (0.2 s) and its flame shows.
// Dropped (after the item's own drop): the flame goes and the lid turns back to (0, 0, 0) in
// kLidDuration. Each turn stops the lid's running one first.
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::BlackTungTung {

class Lighter : public DraggableItem {
public:
    static constexpr float kLidOpenZ = -100;
    static constexpr float kLidDuration = 0.2f;

    // ---- Set in the editor ----
    engine::Ref<engine::Transform> _lit;    // the lid
    engine::Ref<engine::GameObject> _flame;

protected:
    void HandleDragStart() override;
    void HandleDragEnd() override;

private:
    void TurnLid(float z);
};

}  // namespace Pelmora::BlackTungTung

#pragma once
// Showerhead: the shower head of the Sun level, a tool that follows the finger only sideways.
//
//   drag start           the base handling; SFX_Watering (once, not looped); the water jet on
//   drag end             the base handling; the water jet off; SFX_Watering stopped
//   SetDefaultPosition   the base handling; the height it keeps is where the head then stands
//   every frame dragged  its world Y is put back to that height
// Destroying it stops SFX_Watering.
#include "platform/engine/math.h"
#include "platform/engine/runtime.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::SunLevel {

class Showerhead : public DraggableItem {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::GameObject> _water;  // the water jet

    void SetDefaultPosition(engine::Vector3 position) override;
    // The world position whose height the head keeps while dragged.
    engine::Vector3 startPosition() const { return _startPosition; }

protected:
    void HandleDragStart() override;
    void HandleDragEnd() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Runtime<engine::Vector3> _startPosition;
};

}  // namespace Pelmora::SunLevel

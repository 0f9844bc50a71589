#pragma once
// SoapBottle: the YellowTungTung level's soap bottle, a tool whose pump head pushes down as it
// squirts: DoPush() stops the head's tweens, puts it at kPumpRest (local), and moves its local Y
// to kPumpPressedY and back to kPumpRest's in kPushHalf seconds each way (OutQuad).
#include "platform/engine/math.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::YellowTungTung {

class SoapBottle : public DraggableItem {
public:
    static constexpr engine::Vector3 kPumpRest{-0.2f, 3, 0};
    static constexpr float kPumpPressedY = 2.6f;
    static constexpr float kPushHalf = 0.1f;

    // ---- Set in the editor ----
    engine::Ref<engine::Transform> _soapHead;  // the pump head

    void DoPush();
};

}  // namespace Pelmora::YellowTungTung

#pragma once
// Pliers: the pliers of the handle step. SetHoldingState() switches their empty look
// (_normalState) for the look holding the handle (_holdingHandleState).
#include "platform/engine/object.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::TatataSahur::Step5 {

class Pliers : public Pelmora::DraggableItem {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::GameObject> _normalState;
    engine::Ref<engine::GameObject> _holdingHandleState;

    void SetHoldingState();
};

}  // namespace Pelmora::TatataSahur::Step5

#pragma once
// DragHandlerWithoutOnEnable: a drag handler that keeps its home when it is switched on again. It
// remembers the object's local scale when it is created and does nothing when enabled, so
// enabling it again (SetActiveDraggable(true), say) keeps the home position, the home rotation
// and the original scale it had. Its home is set by whoever places the tool (a slide-in's end).
#include "src/steps/Common/DragHandler.h"

namespace Pelmora::TomLevel {

class DragHandlerWithoutOnEnable : public Pelmora::DragHandler {
public:
    void OnEnable() override {}

protected:
    void Awake() override;
};

}  // namespace Pelmora::TomLevel

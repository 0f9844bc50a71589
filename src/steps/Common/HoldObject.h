#pragma once
// HoldObject: reports presses and releases of the primary pointer anywhere on the screen outside
// the UI (the hold-to-continue input). Every frame, unless the pointer is over the UI: the frame
// the pointer goes down raises OnMouseDown, the frame it goes up raises OnMouseUp.
// Disabling the component (or deactivating its object) drops every listener of both events.
// Events are delivered over a snapshot, so a listener may remove itself (or another).
#include "platform/engine/event.h"
#include "platform/engine/object.h"

namespace Pelmora {

class HoldObject : public engine::Component {
public:
    HoldObject() = default;
    // A copy keeps no listeners of the original.
    HoldObject(const HoldObject& o) : engine::Component(o) {}

    engine::Event<> OnMouseDown;
    engine::Event<> OnMouseUp;

    // The UI event system reports the pointer over a UI element, or a UI ray cast at the pointer's
    // screen position hits something. False without a UI event system.
    bool IsPointerOverUIObject() const;

protected:
    void Update() override;
    void OnDisable() override;
};

}  // namespace Pelmora

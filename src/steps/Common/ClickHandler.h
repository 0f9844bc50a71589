#pragma once
// ClickHandler: reports presses and releases on its object's 2D collider. A press raises OnClick
// and a release (after a press on the collider, wherever the pointer is) raises OnRelease, each
// only while the component is enabled and the pointer is not over the UI.
// Events are delivered over a snapshot, so a listener may remove itself (or another).
#include "platform/engine/event.h"
#include "platform/engine/object.h"

namespace Pelmora {

class ClickHandler : public engine::Component {
public:
    ClickHandler() = default;
    // A copy keeps no listeners of the original.
    ClickHandler(const ClickHandler& o) : engine::Component(o) {}

    engine::Event<> OnClick;
    engine::Event<> OnRelease;

protected:
    void Awake() override;
    void OnPointerDown() override;
    void OnPointerUp() override;
};

}  // namespace Pelmora

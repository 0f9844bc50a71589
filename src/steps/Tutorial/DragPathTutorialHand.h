#pragma once
// DragPathTutorialHand: a hint hand that shows a drag along a path. While its object is on, it
// presses at the first waypoint, follows every waypoint in order and lifts, over and over (the
// loop of HandPressMoveLift.h, on its own transform). Switched off, every tween of its transform
// is killed, so switching it on again starts the loop afresh, with no second copy running.
#include <vector>

#include "platform/engine/object.h"

namespace Pelmora {

class DragPathTutorialHand : public engine::Component {
public:
    // ---- Set in the editor ----
    std::vector<engine::Ref<engine::Transform>> _waypoints;

    void PlayTutorialAnimation();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Pelmora

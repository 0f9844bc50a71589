#pragma once
// DragTutorialHand: a hint hand that shows a drag from one point to another. While its object is
// on, it presses at _fromTransform, moves to _toTransform and lifts, over and over (the loop of
// HandPressMoveLift.h, on its own transform). Switched off, every tween of its transform is
// killed, so switching it on again starts the loop afresh, with no second copy running.
#include "platform/engine/object.h"

namespace Pelmora {

class DragTutorialHand : public engine::Component {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::Transform> _fromTransform;
    engine::Ref<engine::Transform> _toTransform;

    void PlayTutorialAnimation();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Pelmora

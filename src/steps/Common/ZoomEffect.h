#pragma once
// ZoomEffect: scales a target to _zoomScale (uniformly) over _zoomDuration with _ease, then calls
// the completion. Without a target it warns "ZoomStep: Target is not assigned." and calls the
// completion at once.
#include <functional>

#include "platform/engine/object.h"
#include "platform/tween/ease.h"

namespace Pelmora {

class ZoomEffect : public engine::Component {
public:
    // Set in the editor.
    engine::Ref<engine::Transform> _target;
    float _zoomDuration = 0.5f;
    float _zoomScale = 2;
    engine::Ease _ease = engine::Ease::Linear;

    void Zoom(std::function<void()> onCompleted);
};

}  // namespace Pelmora

/*
 * Tweens a target's scale and reports the end through a callback, which also runs when no target
 * is set, so a caller waiting on it can go on.
 */
#include "src/steps/Common/ZoomEffect.h"

#include "platform/engine/log.h"
#include "platform/tween/tween.h"

namespace Pelmora {

void ZoomEffect::Zoom(std::function<void()> onCompleted) {
    engine::Transform* target = _target.get();
    if (!target) {
        engine::Debug::LogWarning("ZoomStep: Target is not assigned.");
        if (onCompleted) onCompleted();
        return;
    }
    // Two zooms must not drive one scale together.
    engine::Tween::Kill(*target);
    engine::Tween::Scale(*target, _zoomScale, _zoomDuration)
        .SetEase(_ease)
        .OnComplete([onCompleted = std::move(onCompleted)] {
            if (onCompleted) onCompleted();
        });
}

}  // namespace Pelmora

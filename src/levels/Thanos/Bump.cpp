/*
 * One tween handle holds the state of the shrink, and each call reads it to choose between
 * pausing, resuming and starting.
 */
#include "src/levels/Thanos/Bump.h"

#include "platform/engine/log.h"
#include "src/framework/Vibration/Vibration.h"

namespace Pelmora::Thanos {

void Bump::Detection(bool isDetecting, std::function<void()> completeAction) {
    engine::Tween& tween = _scaleTween;
    if (!isDetecting) {
        if (tween.IsActive()) tween.Pause();
        return;
    }
    // Resumes only a paused shrink, dropping the new completeAction. A call during a playing one
    // starts another tween, so call on a change of contact.
    if (tween.IsActive() && !tween.IsPlaying()) {
        tween.Play();
        return;
    }
    engine::Transform* look = _eyeTransform.get();
    if (!look) return;
    engine::Ref<Bump> self(this);
    tween = engine::Tween::Scale(*look, engine::Vector3(0, 0, 0), kShrinkDuration)
                .OnComplete([self, completeAction = std::move(completeAction)] {
                    if (!self) return;
                    engine::Debug::Log("Complete");
                    if (completeAction) completeAction();
                    Framework::Vibration::Vibrate(100);
                });
}

}  // namespace Pelmora::Thanos

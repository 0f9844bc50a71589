/*
 * Lights a tuft once, with _isFired as the latch and the end of the growth tween as the signal to
 * the caller.
 */
#include "src/levels/Minion/Fire.h"

#include "platform/tween/tween.h"
#include "src/shell/Utility/AudioHelper.h"

namespace Pelmora {

void Fire::Awake() { _collider = GetComponent<engine::BoxCollider2D>(); }

void Fire::OnFire(std::function<void()> onComplete) {
    if (_isFired) return;
    // Set before the tween starts, so touches during the growth already return above.
    _isFired = true;
    if (engine::Transform* flame = _tfFire.get()) {
        engine::Ref<Fire> self(this);
        engine::Tween::Scale(*flame, engine::Vector3(1, 1, 1), kGrowDuration)
            .OnComplete([self, onComplete = std::move(onComplete)] {
                if (self && onComplete) onComplete();
            });
    } else if (onComplete) {
        // Without a flame the callback runs inside this call.
        onComplete();
    }
    Framework::AudioHelper::PlaySound(ESound::SFX_Fire_1);
}

}  // namespace Pelmora

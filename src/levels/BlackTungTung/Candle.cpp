/*
 * Carries out the candle's three changes of state, each called by a step. Placing and cleaning
 * finish in a tween callback that first checks the candle still exists; lighting takes effect at
 * once.
 */
#include "src/levels/BlackTungTung/Candle.h"

#include "platform/tween/tween.h"
#include "src/framework/AudioManager/SoundIds.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/AudioHelper.h"

namespace Pelmora::BlackTungTung {

void Candle::AttachToPlace(engine::Vector3 position, std::function<void()> onComplete) {
    // Switching the drag handler off also stops its way home.
    SetActiveDraggable(false);
    engine::Ref<Candle> self(this);
    // Speed-based, so the constant is units per second and the time follows from the distance: 10
    // units take 2 s.
    engine::Tween::Move(transform(), position, kAttachSpeed)
        .SetSpeedBased()
        .OnComplete([self, onComplete = std::move(onComplete)] {
            Candle* candle = self.get();
            // If the candle is gone, onComplete does not run either.
            if (!candle) return;
            if (candle->_sortingGroup) candle->_sortingGroup->sortingOrder = candle->_defaultSortingOrder;
            if (onComplete) onComplete();
        });
}

void Candle::LightCandle() {
    Framework::Vibration::Vibrate(kBuzzMs);
    Framework::AudioHelper::PlaySound(ESound::SFX_Fire_1);
    if (engine::Collider2D* box = HitBox()) box->set_enabled(false);
    if (_flame) _flame->SetActive(true);
}

void Candle::CleanCandle() {
    // Set before the tween, so IsCleaned is already true during the 0.3 s of shrinking.
    _isCleaned = true;
    Framework::AudioHelper::PlaySound(ESound::SFX_SprayCement);
    Framework::Vibration::Vibrate(kBuzzMs);
    engine::Ref<Candle> self(this);
    engine::Tween::Scale(transform(), 0.0f, kCleanDuration).OnComplete([self] {
        if (Candle* candle = self.get()) candle->gameObject().SetActive(false);
    });
}

}  // namespace Pelmora::BlackTungTung

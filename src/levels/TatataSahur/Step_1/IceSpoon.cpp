/*
 * Marks the spoon as loaded at once and lets the picture catch up through two chained tweens.
 */
#include "src/levels/TatataSahur/Step_1/IceSpoon.h"

#include "platform/tween/tween.h"

namespace Pelmora::TatataSahur::Step1 {

void IceSpoon::AddIce() {
    // Set before the tweens, so a drop during the tipping already counts as one with ice.
    _isIceAdded = true;
    engine::SpriteRenderer* picture = _renderer.get();
    if (!picture) {
        // Without a picture there is nothing to tip, so the ice shows immediately.
        if (_iceOnSpoon) _iceOnSpoon->SetActive(true);
        return;
    }
    engine::Ref<IceSpoon> self(this);
    engine::Ref<engine::SpriteRenderer> pictureRef(picture);
    engine::Tween::Rotate(picture->transform(), {0, 0, kTiltAngle}, kTiltDuration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, pictureRef] {
            IceSpoon* spoon = self.get();
            if (!spoon) return;
            if (spoon->_iceOnSpoon) spoon->_iceOnSpoon->SetActive(true);
            if (engine::SpriteRenderer* p = pictureRef.get()) engine::Tween::Rotate(p->transform(), {0, 0, 0}, kTiltDuration);
        });
}

}  // namespace Pelmora::TatataSahur::Step1

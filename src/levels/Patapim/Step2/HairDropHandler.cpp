/*
 * Matches the entering collider by address against the tuft list and starts two tweens on the drop
 * sharing its index, so the two lists must keep the same order.
 */
#include "src/levels/Patapim/Step2/HairDropHandler.h"

#include "platform/tween/tween.h"

namespace Pelmora::Patapim::Step2 {

void HairDropHandler::OnTriggerEnter2D(engine::Collider2D& other) {
    for (size_t i = 0; i < _targets.size(); ++i) {
        if (_targets[i].get() != &other) continue;
        other.gameObject().SetActive(false);
        engine::SpriteRenderer* drop = i < _hairDrops.size() ? _hairDrops[i].get() : nullptr;
        // The tuft is already off, so one without a drop simply vanishes.
        if (!drop) return;
        drop->gameObject().SetActive(true);
        engine::Tween::MoveY(drop->transform(), kFallToY, kFallDuration);
        engine::Ref<engine::SpriteRenderer> dropRef(drop);
        // Delay and fade add up to 0.5 s, so the drop disappears just as its fall ends.
        engine::Tween::Fade(*drop, 0, kFadeDuration).SetDelay(kFadeDelay).OnComplete([dropRef] {
            if (engine::SpriteRenderer* d = dropRef.get()) d->gameObject().SetActive(false);
        });
        return;
    }
}

}  // namespace Pelmora::Patapim::Step2

/*
 * Shows and clears a bubble with short scale tweens, switching its collider off each time so that
 * one contact is enough.
 */
#include "src/levels/TatataSahur/Step_3/CreamBubble.h"

#include "platform/tween/tween.h"

namespace Pelmora::TatataSahur::Step3 {

void CreamBubble::Show() {
    if (_renderer) _renderer->set_enabled(true);
    engine::Tween::PunchScale(transform(), kPunch, kPunchDuration, 10, 1);
    if (HitBox) HitBox->set_enabled(false);
}

void CreamBubble::Clear() {
    // Set before the shrinking, so the bubble counts as clean at once.
    _isClean = true;
    engine::Tween::Scale(transform(), engine::Vector3{0, 0, 0}, kClearDuration);
    if (HitBox) HitBox->set_enabled(false);
}

}  // namespace Pelmora::TatataSahur::Step3

/*
 * Turns two jaws between closed and mirrored open angles; each turn first kills the jaw's running
 * tween, so two never pull at one jaw.
 */
#include "src/levels/Doll2/PlierAnimator.h"

#include "platform/tween/tween.h"

namespace Pelmora::Doll2 {

void PlierAnimator::Turn(engine::Transform* jaw, float z) {
    if (!jaw) return;
    engine::Tween::Kill(*jaw);
    engine::Tween::LocalRotate(*jaw, {0, 0, z}, kJawDuration);
}

void PlierAnimator::OnUse() {
    Turn(_left.get(), 0);
    Turn(_right.get(), 0);
}

void PlierAnimator::OnUnUse() {
    Turn(_left.get(), -kOpenAngle);
    Turn(_right.get(), kOpenAngle);
}

}  // namespace Pelmora::Doll2

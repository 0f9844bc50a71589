/*
 * Animates a cut feather with two tweens of equal length, one for alpha and one for position.
 */
#include "src/levels/Tom/Items/VisualFeathers.h"

#include "platform/tween/tween.h"

namespace Pelmora::TomLevel {

void VisualFeathers::OnValidate() {
    if (_featherRenderer || transform().childCount() == 0) return;
    _featherRenderer = transform().GetChild(0)->GetComponent<engine::SpriteRenderer>();
}

void VisualFeathers::FadeOut() {
    engine::SpriteRenderer* sr = _featherRenderer.get();
    if (!sr) return;
    engine::Tween::Fade(*sr, 0.0f, kFallDuration);
    // Relative, so the feather falls from wherever it sits: from y 3 it ends at y 1.
    engine::Tween::Move(sr->transform(), {0, -kFallDistance, 0}, kFallDuration).SetRelative();
}

}  // namespace Pelmora::TomLevel

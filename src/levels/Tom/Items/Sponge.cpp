/*
 * Fades the clean sprite to a requested alpha, replacing any fade still running.
 */
#include "src/levels/Tom/Items/Sponge.h"

namespace Pelmora::TomLevel {

void Sponge::Fade(float value) {
    _fade.Kill();
    if (engine::SpriteRenderer* clean = _cleanSr.get()) _fade = engine::Tween::Fade(*clean, value, kFadeDuration);
}

}  // namespace Pelmora::TomLevel

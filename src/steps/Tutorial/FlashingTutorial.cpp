/*
 * Runs an endless fade on the sprite renderer while the component is enabled; with no renderer
 * set, both handlers do nothing.
 */
#include "src/steps/Tutorial/FlashingTutorial.h"

#include "platform/tween/tween.h"
#include "src/framework/Extensions/SpriteAlphaExtension.h"

namespace Pelmora {

void FlashingTutorial::OnEnable() {
    engine::SpriteRenderer* sprite = _renderer.get();
    if (!sprite) return;
    engine::Tween::Kill(*sprite);
    // The yoyo swings between its starting alpha and kAlpha: without this reset, a fade killed at
    // 0.5 would flash between 0.5 and 0.8.
    Framework::SpriteAlphaExtension::SetAlpha(*sprite, 0);
    engine::Tween::Fade(*sprite, kAlpha, kFadeDuration).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

void FlashingTutorial::OnDisable() {
    if (engine::SpriteRenderer* sprite = _renderer.get()) engine::Tween::Kill(*sprite);
}

}  // namespace Pelmora

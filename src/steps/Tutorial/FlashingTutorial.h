#pragma once
// FlashingTutorial: a hint sprite that flashes. Switched on, the sprite's alpha is set to 0 and
// then fades to 0.8 in 1 s (Linear), back and forth for as long as it is on; switched off, every
// tween of the sprite renderer's object is killed.
#include "platform/engine/object.h"
#include "platform/render/sprite_renderer.h"

namespace Pelmora {

class FlashingTutorial : public engine::Component {
public:
    static constexpr float kAlpha = 0.8f;
    static constexpr float kFadeDuration = 1.0f;

    // ---- Set in the editor ----
    engine::Ref<engine::SpriteRenderer> _renderer;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Pelmora

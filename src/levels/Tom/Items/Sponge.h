#pragma once
// Sponge: the sponge's picture turns dirtier as it raises foam: its clean sprite, drawn over the
// dirty one, fades to a given alpha in 0.5 s (Fade(1 - shown / total) after each drop).
#include "platform/engine/object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace Pelmora::TomLevel {

class Sponge : public engine::Component {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::SpriteRenderer> _cleanSr;
    engine::Ref<engine::SpriteRenderer> _dirtySr;

    void Fade(float value);

    static constexpr float kFadeDuration = 0.5f;

private:
    engine::Tween _fade;
};

}  // namespace Pelmora::TomLevel

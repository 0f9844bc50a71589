#pragma once
// Sprite renderer helpers.
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace Framework {

class SpriteAlphaExtension {
public:
    // The renderer's colour with red, green and blue kept and alpha replaced (not clamped).
    static void SetAlpha(engine::SpriteRenderer& sr, float alpha);
    // Scales the renderer so that its sprite fills the camera's view. Without a sprite (or a
    // sprite of no size) nothing changes.
    static void FitCamera(engine::SpriteRenderer& sr, const engine::Camera& camera);
};

}  // namespace Framework

/*
 * Changes a sprite renderer's alpha, or stretches its sprite over the area a camera sees.
 */
#include "src/framework/Extensions/SpriteAlphaExtension.h"

#include <cmath>

#include "platform/engine/world.h"

namespace Framework {

void SpriteAlphaExtension::SetAlpha(engine::SpriteRenderer& sr, float alpha) {
    engine::Color c = sr.color();
    c.a = alpha;
    sr.set_color(c);
}

void SpriteAlphaExtension::FitCamera(engine::SpriteRenderer& sr, const engine::Camera& camera) {
    if (!sr.sprite) return;
    engine::Vector2 size = sr.sprite->size;  // twice the unscaled bounds' extents
    if (size.x == 0 || size.y == 0) return;
    float visibleHeight, visibleWidth;
    if (camera.orthographic) {
        const auto& s = camera.gameObject().world().settings();
        visibleHeight = 2 * camera.orthographicSize;
        // With orthographic size 5 on a 1920 by 1080 screen, the view is 10 high and about 17.78
        // wide.
        visibleWidth = s.screenHeight != 0 ? visibleHeight / static_cast<float>(s.screenHeight) * static_cast<float>(s.screenWidth) : 0.0f;
    } else {
        float d = sr.transform().position().z - camera.transform().position().z;
        // In perspective the visible height grows with depth: at depth 10 and a 60 degree field of
        // view it is about 11.55.
        visibleHeight = 2 * d * std::tan(camera.fieldOfView * 0.5f * engine::kDeg2Rad);
        visibleWidth = visibleHeight * camera.aspect();
    }
    // Each axis gets its own factor, so the sprite's proportions are not kept.
    sr.transform().set_localScale({visibleWidth / size.x, visibleHeight / size.y, 1});
}

}  // namespace Framework

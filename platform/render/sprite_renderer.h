#pragma once
// A sprite drawn in the world: sprite, colour, flips, sorting (from Renderer) and bounds.
#include <optional>

#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer : public Renderer {
public:
    std::optional<Sprite> sprite;  // std::nullopt: nothing shown
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // Size in units used by the Sliced and Tiled modes.
    Vector2 size{1, 1};
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    Color color() const { return color_; }
    void set_color(Color c) { color_ = c; }

    // The sprite's rectangle (or `size` when sliced or tiled) around its pivot, through the
    // transform; a point at the position without a sprite.
    Bounds bounds() const override;

private:
    Color color_ = Color::white();
};

}  // namespace engine

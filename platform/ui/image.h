#pragma once
// UI images (a sprite, drawn simple, sliced, tiled or filled) and raw images (a texture and a UV
// rectangle).
#include <memory>
#include <optional>

#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::optional<Sprite> sprite;  // std::nullopt: no sprite
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void set_fillAmount(float f);  // clamped to 0..1

    // Pixels of the sprite per canvas unit (sprite pixelsPerUnit over the canvas's reference).
    float pixelsPerUnit() const;
    // Sizes the rectangle to the sprite's pixel size (nothing without a sprite).
    void SetNativeSize();

private:
    float fillAmount_ = 1;
};

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
    void SetNativeSize();  // the texture's size (nothing without a texture)
};

}  // namespace engine

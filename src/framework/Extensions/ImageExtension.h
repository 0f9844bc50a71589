#pragma once
// UI image helpers.
#include "platform/ui/image.h"

namespace Framework {

class ImageExtension {
public:
    // The image's colour with red, green and blue kept and alpha replaced (not clamped), written
    // through its colour property so that it is redrawn.
    static void SetAlpha(engine::Image& img, float alpha);
    // With a sprite: the rectangle's size becomes width by width * sprite height / sprite width
    // (SetSizeByHeight: height * sprite width / sprite height by height). Without: nothing.
    static void SetSizeByWidth(engine::Image& img, float width);
    static void SetSizeByHeight(engine::Image& img, float height);
};

}  // namespace Framework

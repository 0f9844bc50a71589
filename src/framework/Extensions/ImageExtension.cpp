/*
 * Rewrites one aspect of a UI image while keeping the rest: alpha within its colour, or its
 * rectangle resized to the sprite's proportions.
 */
#include "src/framework/Extensions/ImageExtension.h"

namespace Framework {

void ImageExtension::SetAlpha(engine::Image& img, float alpha) {
    engine::Color c = img.color();
    c.a = alpha;
    img.set_color(c);
}

void ImageExtension::SetSizeByWidth(engine::Image& img, float width) {
    if (!img.sprite) return;
    auto* rt = img.rectTransform();
    if (!rt) return;
    // The sprite's own size supplies the ratio: a 100 by 50 sprite at width 200 gives 200 by 100.
    engine::Vector2 px = img.sprite->rectSize();
    rt->set_sizeDelta({width, width * px.y / px.x});
}

void ImageExtension::SetSizeByHeight(engine::Image& img, float height) {
    if (!img.sprite) return;
    auto* rt = img.rectTransform();
    if (!rt) return;
    engine::Vector2 px = img.sprite->rectSize();
    rt->set_sizeDelta({height * px.x / px.y, height});
}

}  // namespace Framework

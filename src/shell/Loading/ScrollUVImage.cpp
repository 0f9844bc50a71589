/*
 * Shifts a texture a little on each physics step; Awake fetches the one target that _isRawImage
 * selects, and FixedUpdate follows the same branch.
 */
#include "src/shell/Loading/ScrollUVImage.h"

#include "platform/engine/world.h"

void ScrollUVImage::Awake() {
    if (_isRawImage) {
        _rawImg = GetComponent<engine::RawImage>();
        return;
    }
    _img = GetComponent<engine::Image>();
    if (engine::Image* img = _img.get()) {
        _imgMaterial = std::make_shared<engine::Material>(*img->material());
        img->set_material(_imgMaterial);
    }
}

void ScrollUVImage::FixedUpdate() {
    const float step = engine::World::fixedDeltaTime;
    if (_isRawImage) {
        if (engine::RawImage* raw = _rawImg.get()) {
            engine::Rect uv = raw->uvRect;
            // With _x = 0.5 and a step of 0.02 s, x grows by 0.01 per step; nothing wraps the
            // value here.
            uv.x += _x * step;
            uv.y += _y * step;
            raw->uvRect = uv;
        }
        return;
    }
    engine::Image* img = _img.get();
    // The private material exists only if Awake found an image, so without one the step does
    // nothing.
    if (!img || !_imgMaterial) return;
    engine::Vector2 offset = _imgMaterial->mainTextureOffset();
    offset.x += _x * step;
    offset.y += _y * step;
    _imgMaterial->set_mainTextureOffset(offset);
    img->set_material(_imgMaterial);
}

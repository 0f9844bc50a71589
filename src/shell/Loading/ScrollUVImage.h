#pragma once
// ScrollUVImage: scrolls the texture of the image on its object, (_x, _y) texture units per second
// of game time, once per physics step.
// With _isRawImage it moves the raw image's UV rectangle (keeping its size); otherwise it moves the
// main texture offset of a private copy of the image's material, made when the component is
// created, so the material the image shares with others is left alone.
#include <memory>

#include "platform/engine/object.h"
#include "platform/render/material.h"
#include "platform/ui/image.h"

class ScrollUVImage : public engine::Component {
public:
    ScrollUVImage() = default;
    // A copy takes the editor fields; the runtime fields are taken again when it is created.
    ScrollUVImage(const ScrollUVImage& o) : engine::Component(o), _isRawImage(o._isRawImage), _x(o._x), _y(o._y) {}

    // ---- Set in the editor ----
    bool _isRawImage = false;
    float _x = 0;
    float _y = 0;

    void Awake() override;
    void FixedUpdate() override;

    const std::shared_ptr<engine::Material>& material() const { return _imgMaterial; }

private:
    engine::Ref<engine::Image> _img;
    std::shared_ptr<engine::Material> _imgMaterial;
    engine::Ref<engine::RawImage> _rawImg;
};

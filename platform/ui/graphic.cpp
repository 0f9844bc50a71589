/*
 * Holds the shared state of drawn UI elements and sizes images to their sprite or texture. Setters
 * store a value and go through SetAllDirty, which queues the graphic with the world's EventSystem;
 * Rebuild then resolves the material and counts the redraw. Hit tests and sizing work through the
 * object's RectTransform, and do nothing without one.
 */
#include "platform/ui/graphic.h"

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"

namespace engine {

// ---- Graphic ----

Graphic::Graphic(const Graphic& o)
    : Component(o), raycastTarget(o.raycastTarget), color_(o.color_), material_(o.material_) {}

void Graphic::set_color(Color c) {
    color_ = c;
    SetAllDirty();
}

std::shared_ptr<Material> Graphic::defaultGraphicMaterial() {
    static const std::shared_ptr<Material> m = [] {
        auto mat = std::make_shared<Material>("UI/Default");
        mat->set_name("Default UI Material");
        return mat;
    }();
    return m;
}

std::shared_ptr<Material> Graphic::material() const { return material_ ? material_ : defaultGraphicMaterial(); }

void Graphic::set_material(std::shared_ptr<Material> m) {
    material_ = std::move(m);
    SetAllDirty();
}

Canvas* Graphic::canvas() const { return Canvas::Nearest(&transform()); }

bool Graphic::Raycast(Vector2 screenPoint) const {
    RectTransform* rt = rectTransform();
    if (!rt) return false;
    auto r = rt->GetScreenRect();
    return r && r->Contains(screenPoint);
}

void Graphic::SetAllDirty() {
    // The flag keeps a graphic from being queued again while it is still dirty, however many
    // setters run. Templates are never queued.
    if (dirty_ || gameObject().isTemplate()) return;
    dirty_ = true;
    world().System<EventSystem>().MarkDirty(*this);
}

void Graphic::Rebuild() {
    lastRendered_ = materialForRendering();
    ++rebuildCount_;
}

// ---- Image ----

void Image::set_fillAmount(float f) {
    float c = f < 0 ? 0 : (f > 1 ? 1 : f);
    if (c != fillAmount_) {
        fillAmount_ = c;
        SetVerticesDirty();
    }
}

// A sprite at 200 pixels per unit on a canvas with reference 100 gives 2, so SetNativeSize makes a
// 64-pixel side 32 units long.
float Image::pixelsPerUnit() const {
    float spritePpu = sprite ? sprite->pixelsPerUnit : 100.0f;
    float reference = 100;
    if (Canvas* c = canvas()) reference = c->referencePixelsPerUnit;
    return reference > 0 ? spritePpu / reference : 1.0f;
}

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    float ppu = pixelsPerUnit();
    Vector2 px = sprite->rectSize();
    // Collapsing the anchors to one point removes the parent's share of the size, so sizeDelta
    // alone is the full size.
    rt->set_anchorMax(rt->anchorMin());
    rt->set_sizeDelta(ppu > 0 ? px / ppu : px);
    SetAllDirty();
}

void RawImage::SetNativeSize() {
    if (!texture) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    rt->set_anchorMax(rt->anchorMin());
    rt->set_sizeDelta({texture->width() * uvRect.width, texture->height() * uvRect.height});
    SetAllDirty();
}

}  // namespace engine

#pragma once
// Base of everything drawn on a canvas (images, raw images, text labels, skeleton graphics):
// a colour, a material and whether it takes the pointer (raycastTarget).
//
// Changing the colour or material marks the graphic dirty; at the end of the frame the UI rebuilds
// every dirty graphic (Rebuild(), which asks materialForRendering()), as the engine redraws it.
#include <memory>

#include "platform/engine/object.h"
#include "platform/render/material.h"
#include "platform/ui/rect_transform.h"

namespace engine {

class Camera;
class Canvas;

class Graphic : public Component {
public:
    Graphic() = default;
    Graphic(const Graphic& o);

    bool raycastTarget = true;

    Color color() const { return color_; }
    virtual void set_color(Color c);

    // The material set on it, or the shared default UI material when none is.
    std::shared_ptr<Material> material() const;
    virtual void set_material(std::shared_ptr<Material> m);
    // The material the engine renders it with (the material by default).
    virtual std::shared_ptr<Material> materialForRendering() const { return material(); }
    static std::shared_ptr<Material> defaultGraphicMaterial();

    RectTransform* rectTransform() const { return GetComponent<RectTransform>(); }
    Canvas* canvas() const;

    // Whether a screen point hits it: inside its screen rectangle. Subclasses may refine.
    virtual bool Raycast(Vector2 screenPoint) const;

    void SetAllDirty();
    void SetVerticesDirty() { SetAllDirty(); }
    void SetMaterialDirty() { SetAllDirty(); }
    // Redraws: asks materialForRendering() once and keeps it. Called by the UI at the end of the
    // frame for dirty graphics.
    virtual void Rebuild();
    bool isDirty() const { return dirty_; }
    int rebuildCount() const { return rebuildCount_; }
    std::shared_ptr<Material> lastRenderedMaterial() const { return lastRendered_; }

private:
    friend class EventSystem;
    Color color_ = Color::white();
    std::shared_ptr<Material> material_;
    std::shared_ptr<Material> lastRendered_;
    bool dirty_ = false;
    int rebuildCount_ = 0;
};

}  // namespace engine

#pragma once
// Base of everything that would draw in the world: sprite, line, mesh and particle renderers.
// State only: materials, sorting, world bounds and visibility tests; nothing is drawn.
//
// The renderer's `enabled` flag is the component's (Component::enabled / set_enabled).
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/render/bounds.h"
#include "platform/render/layers.h"
#include "platform/render/material.h"

namespace engine {

class Camera;

class Renderer : public Component {
public:
    Renderer() = default;
    Renderer(const Renderer& o);

    // Sorting: the layer by name and the order inside it (higher draws on top). A SortingGroup on
    // the object or an ancestor overrides both for the whole group (see sorting_group.h).
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    int sortingLayerID() const { return SortingLayers::NameToID(sortingLayerName); }

    // Shared materials (assets shared with other renderers).
    std::shared_ptr<Material> sharedMaterial() const { return shared_.empty() ? nullptr : shared_[0]; }
    void set_sharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return shared_; }
    void set_sharedMaterials(std::vector<std::shared_ptr<Material>> m) { shared_ = std::move(m); instanced_.assign(shared_.size(), false); }
    // This renderer's own material instances: the first access copies each shared material once
    // (as the engine does), later accesses return the same instances. Nothing when it has none.
    std::shared_ptr<Material> material();
    void set_material(std::shared_ptr<Material> m) { set_sharedMaterial(std::move(m)); }
    std::vector<std::shared_ptr<Material>> materials();
    void set_materials(std::vector<std::shared_ptr<Material>> m);

    // Per-renderer property overrides.
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    void SetPropertyBlock(const MaterialPropertyBlock& b) { block_ = b; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }

    // The world-space box around what it would draw. The base renderer is a point at its
    // transform's position.
    virtual Bounds bounds() const;
    // Enabled, on an active object, and inside the view volume of at least one drawing camera
    // whose culling mask holds the object's layer.
    bool isVisible() const;
    // Inside this camera's view volume (ignoring layers).
    bool IsVisibleFrom(const Camera& cam) const;

private:
    std::vector<std::shared_ptr<Material>> shared_;
    std::vector<bool> instanced_;
    MaterialPropertyBlock block_;
};

// The world box of a local rectangle (x, y, width, height in the object's own space, z 0) through
// a transform: every corner transformed, then enclosed.
Bounds WorldBoundsOfLocalRect(const Transform& t, float x, float y, float w, float h);
// The world box of a local box through a transform.
Bounds WorldBoundsOfLocalBox(const Transform& t, const Bounds& local);

}  // namespace engine

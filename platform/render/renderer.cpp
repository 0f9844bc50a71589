/*
 * Manages a renderer's material slots, computes world boxes for the different renderer kinds, and
 * finds an object's sorting key. Each slot in shared_ has a flag at the same index in instanced_
 * telling whether it already holds this renderer's own copy, so both lists must change size
 * together. Visibility builds on the virtual bounds(): isVisible tries the world's cameras and
 * tests the box against each one whose mask fits.
 */
#include "platform/render/renderer.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"

namespace engine {

// ---- Renderer ----

Renderer::Renderer(const Renderer& o)
    : Component(o),
      sortingLayerName(o.sortingLayerName),
      sortingOrder(o.sortingOrder),
      shared_(o.shared_),
      instanced_(o.shared_.size(), false),  // a copy makes its own instances when asked
      block_(o.block_) {}

// Replaces only the first slot and leaves the others alone. Clearing the flag makes the next
// material() call copy the new material.
void Renderer::set_sharedMaterial(std::shared_ptr<Material> m) {
    if (shared_.empty()) {
        shared_.push_back(std::move(m));
        instanced_.push_back(false);
    } else {
        shared_[0] = std::move(m);
        instanced_[0] = false;
    }
}

std::shared_ptr<Material> Renderer::material() {
    if (shared_.empty() || !shared_[0]) return nullptr;
    if (!instanced_[0]) {
        auto copy = std::make_shared<Material>(*shared_[0]);
        copy->set_name(shared_[0]->name() + " (Instance)");
        // The copy takes over the slot, so sharedMaterial() also returns it from now on, while
        // other renderers keep the original.
        shared_[0] = std::move(copy);
        instanced_[0] = true;
    }
    return shared_[0];
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (size_t i = 0; i < shared_.size(); ++i) {
        // Empty slots stay null, so indices in the returned list still match the slots.
        if (!shared_[i] || instanced_[i]) continue;
        auto copy = std::make_shared<Material>(*shared_[i]);
        copy->set_name(shared_[i]->name() + " (Instance)");
        shared_[i] = std::move(copy);
        instanced_[i] = true;
    }
    return shared_;
}

void Renderer::set_materials(std::vector<std::shared_ptr<Material>> m) {
    // The move comes first because the flags take their count from the new list.
    shared_ = std::move(m);
    // Materials written back through this list are this renderer's own.
    instanced_.assign(shared_.size(), true);
}

Bounds Renderer::bounds() const { return Bounds(transform().position(), Vector3::zero()); }

bool Renderer::IsVisibleFrom(const Camera& cam) const {
    return GeometryUtility::TestPlanesAABB(cam.CalculateFrustumPlanes(), bounds());
}

bool Renderer::isVisible() const {
    if (!isActiveAndEnabled()) return false;
    // The mask keeps the shift within 0 to 31; layer 5, for instance, gives bit value 32.
    int layerBit = 1 << (gameObject().layer() & 31);
    for (Camera* cam : Camera::allCameras(gameObject().world()))
        if ((cam->cullingMask & layerBit) && IsVisibleFrom(*cam)) return true;
    return false;
}

Bounds WorldBoundsOfLocalRect(const Transform& t, float x, float y, float w, float h) {
    // The box starts as a point on the first corner, so it does not take in the world origin by
    // accident. All four corners are needed because rotation can make any of them the outermost: a
    // unit square turned 45 degrees about z needs a box about 1.41 wide.
    Bounds b(t.TransformPoint({x, y, 0}), Vector3::zero());
    b.Encapsulate(t.TransformPoint({x + w, y, 0}));
    b.Encapsulate(t.TransformPoint({x, y + h, 0}));
    b.Encapsulate(t.TransformPoint({x + w, y + h, 0}));
    return b;
}

Bounds WorldBoundsOfLocalBox(const Transform& t, const Bounds& local) {
    Vector3 mn = local.min(), mx = local.max();
    Bounds b(t.TransformPoint(mn), Vector3::zero());
    for (int i = 1; i < 8; ++i) {
        // The three bits of i choose max or min for x, y and z: i = 5 gives max x, min y, max z.
        // Corner 0, all minimums, already started the box.
        Vector3 c{(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z};
        b.Encapsulate(t.TransformPoint(c));
    }
    return b;
}

// ---- SpriteRenderer ----

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return Renderer::bounds();
    Vector2 s = drawMode == SpriteDrawMode::Simple ? sprite->size : size;
    // The pivot is a fraction of the size, so this finds the lower corner relative to the object's
    // origin. A 2 by 1 sprite with pivot (0.5, 0) spans x from -1 to 1 and y from 0 to 1.
    float x = -sprite->pivot.x * s.x;
    float y = -sprite->pivot.y * s.y;
    return WorldBoundsOfLocalRect(transform(), x, y, s.x, s.y);
}

// ---- SortingGroup ----

SortingKey EffectiveSorting(const GameObject& go) {
    SortingGroup* group = nullptr;
    // Walks from the object towards the root and ends at the first enabled group; disabled groups
    // are passed over, so one further up can still apply.
    for (Transform* t = &go.transform(); t && !group; t = t->parent())
        for (SortingGroup* g : t->gameObject().GetComponents<SortingGroup>())
            if (g->enabled()) { group = g; break; }
    if (group) return {SortingLayers::GetLayerValueFromName(group->sortingLayerName), group->sortingOrder};
    for (Renderer* r : go.GetComponents<Renderer>())
        if (r->enabled()) return {SortingLayers::GetLayerValueFromName(r->sortingLayerName), r->sortingOrder};
    return {};
}

// ---- LineRenderer ----

void LineRenderer::set_positionCount(int n) { points_.resize(static_cast<size_t>(std::max(0, n))); }

// Never grows the line: set_positionCount must make room for the index first.
void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.SetPosition: index " + std::to_string(index) + " out of bounds");
        return;
    }
    points_[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.GetPosition: index " + std::to_string(index) + " out of bounds");
        return {};
    }
    return points_[static_cast<size_t>(index)];
}

Bounds LineRenderer::bounds() const {
    // Must come before the box is started, which reads the first point.
    if (points_.empty()) return Renderer::bounds();
    auto world = [&](Vector3 p) { return useWorldSpace ? p : transform().TransformPoint(p); };
    Bounds b(world(points_[0]), Vector3::zero());
    for (auto& p : points_) b.Encapsulate(world(p));
    // The width is added after the points reach world space, so the transform's scale does not
    // affect it. Widths 1 and 3 with multiplier 2 give 3 units on each side in x and y.
    float half = std::max(startWidth, endWidth) * widthMultiplier * 0.5f;
    b.extents += Vector3{half, half, 0};
    return b;
}

// ---- Meshes ----

Bounds MeshRenderer::bounds() const {
    // The filter is looked up on each call, so a mesh swapped in later changes the box without any
    // notification.
    if (auto* f = GetComponent<MeshFilter>(); f && f->sharedMesh) return WorldBoundsOfLocalBox(transform(), f->sharedMesh->bounds);
    return WorldBoundsOfLocalBox(transform(), localBounds);
}

// Uses localBounds even when sharedMesh is set, so changing the mesh does not change this box.
Bounds SkinnedMeshRenderer::bounds() const { return WorldBoundsOfLocalBox(transform(), localBounds); }

}  // namespace engine

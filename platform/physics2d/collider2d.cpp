/*
 * Builds collider shapes in world space and answers contact questions from them. A query first
 * checks IsActiveInPhysics, then WorldShape carries the transform through WorldFrame and lets the
 * subclass's BuildShape fill in a circle or polygons. Awake registers each collider with
 * Physics2DWorld, whose list OverlapCollider searches for contacts.
 */
#include "platform/physics2d/collider2d.h"

#include <algorithm>
#include <cmath>

#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/rigidbody2d.h"

namespace engine {

int Collider2D::layer() const { return gameObject().layer(); }

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Parents of an object active in the hierarchy are active too, so no need to test them.
    return gameObject().GetComponentInParent<Rigidbody2D>(true);
}

bool Collider2D::IsActiveInPhysics() const {
    if (!enabled() || !gameObject().activeInHierarchy()) return false;
    Rigidbody2D* rb = attachedRigidbody();
    return !rb || rb->simulated;
}

bool Collider2D::SameBody(const Collider2D& a, const Collider2D& b) {
    if (&a.gameObject() == &b.gameObject()) return true;
    Rigidbody2D* ra = a.attachedRigidbody();
    // The null test matters: without it, two colliders with no rigid body would compare equal and
    // count as one body.
    return ra && ra == b.attachedRigidbody();
}

Collider2D::Frame2D Collider2D::WorldFrame() const {
    // The local origin and unit points carried up the hierarchy together, in one walk.
    Vector3 o{0, 0, 0}, x{1, 0, 0}, y{0, 1, 0};
    for (const Transform* t = &transform(); t; t = t->parent()) {
        Quaternion r = t->localRotation();
        Vector3 s = t->localScale(), p = t->localPosition();
        // Scale, then rotate, then move, from the child up to the root. A child at (1, 0) under a
        // parent at (5, 0), scaled by 2 and turned 90 degrees, gets origin (5, 2), ex (0, 2) and
        // ey (-2, 0).
        o = r * Vector3::Scale(s, o) + p;
        x = r * Vector3::Scale(s, x) + p;
        y = r * Vector3::Scale(s, y) + p;
    }
    // Subtracting the origin leaves pure directions, so Apply adds the position once.
    return {o.xy(), (x - o).xy(), (y - o).xy()};
}

void Collider2D::WorldShape(geometry2d::Shape& out) const {
    // Callers reuse one shape across a loop, and the box and polygon builders do not reset
    // isCircle themselves, so the old contents must go first.
    out.Clear();
    BuildShape(WorldFrame(), out);
    out.Finish();
}

geometry2d::Shape Collider2D::WorldShape() const {
    geometry2d::Shape s;
    WorldShape(s);
    return s;
}

Bounds Collider2D::bounds() const {
    geometry2d::Shape s = WorldShape();
    float z = transform().position().z;
    // A shape without extent yields a zero-size box at the object's position, which ignores the
    // collider's offset.
    if (!s.valid) return Bounds(transform().position(), Vector3::zero());
    Bounds b;
    b.SetMinMax({s.aabb.min.x, s.aabb.min.y, z}, {s.aabb.max.x, s.aabb.max.y, z});
    return b;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    return IsActiveInPhysics() && geometry2d::ContainsPoint(WorldShape(), point);
}

bool Collider2D::IsTouching(const Collider2D* other) const {
    if (!other || other == this || !IsActiveInPhysics() || !other->IsActiveInPhysics()) return false;
    if (SameBody(*this, *other)) return false;
    return geometry2d::Overlaps(WorldShape(), other->WorldShape());
}

int Collider2D::OverlapCollider(std::vector<Collider2D*>& results, int layerMask) const {
    // Cleared before the early returns, so an inactive or empty collider does not leave old hits
    // in the caller's list.
    results.clear();
    if (!IsActiveInPhysics()) return 0;
    geometry2d::Shape mine = WorldShape();
    if (!mine.valid) return 0;
    geometry2d::Shape other;
    for (Collider2D* c : world().System<Physics2DWorld>().Colliders()) {
        // The mask test precedes the checks that search the parents for a rigid body.
        if (c == this || !(layerMask & (1 << c->layer())) || !c->IsActiveInPhysics() || SameBody(*this, *c))
            continue;
        c->WorldShape(other);
        if (geometry2d::Overlaps(mine, other)) results.push_back(c);
    }
    return static_cast<int>(results.size());
}

bool Collider2D::IsTouchingLayers(int layerMask) const {
    std::vector<Collider2D*> hits;
    return OverlapCollider(hits, layerMask) > 0;
}

void Collider2D::Awake() { world().System<Physics2DWorld>().Register(*this); }

void BoxCollider2D::BuildShape(const Frame2D& f, geometry2d::Shape& out) const {
    // With size (2, 1) and offset (1, 0) the local corners are (0, -0.5), (2, -0.5), (2, 0.5) and
    // (0, 0.5), before the frame scales and turns them.
    Vector2 h = size * 0.5f;
    out.polygons.resize(1);  // reuses the buffers of a shape filled before
    std::vector<Vector2>& p = out.polygons[0];
    p.resize(4);
    p[0] = f.Apply(offset + Vector2{-h.x, -h.y});
    p[1] = f.Apply(offset + Vector2{h.x, -h.y});
    p[2] = f.Apply(offset + Vector2{h.x, h.y});
    p[3] = f.Apply(offset + Vector2{-h.x, h.y});
}

void CircleCollider2D::BuildShape(const Frame2D& f, geometry2d::Shape& out) const {
    out.isCircle = true;
    out.center = f.Apply(offset);
    // A circle stays a circle under uneven scale: radius 0.5 at scale (2, 3) becomes 1.5. The
    // lengths of ex and ey include the parents' scale, and a negative radius counts as positive.
    out.radius = std::fabs(radius) * std::max(f.ex.Magnitude(), f.ey.Magnitude());
}

PolygonCollider2D::PolygonCollider2D() {
    // A regular pentagon of radius 0.5, pointing up.
    std::vector<Vector2> pentagon;
    // Corners sit at 90, 162, 234, 306 and 378 degrees, starting from the top point (0, 0.5).
    for (int i = 0; i < 5; ++i) {
        float a = (90.0f + 72.0f * static_cast<float>(i)) * kDeg2Rad;
        pentagon.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
    }
    paths_.push_back(std::move(pentagon));
}

// Replaces the first outline and keeps the others, creating one if the path count was set to 0.
void PolygonCollider2D::set_points(std::vector<Vector2> pts) {
    if (paths_.empty()) paths_.emplace_back();
    paths_[0] = std::move(pts);
}

// Shrinking drops the last paths, growing adds empty ones, and a negative count removes them all.
void PolygonCollider2D::set_pathCount(int count) { paths_.resize(static_cast<size_t>(std::max(0, count))); }

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount()) return {};
    return paths_[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> pts) {
    if (index < 0) return;
    // Fills the gap with empty paths: index 3 on a collider with one path leaves paths 1 and 2
    // empty.
    if (index >= pathCount()) paths_.resize(static_cast<size_t>(index) + 1);
    paths_[static_cast<size_t>(index)] = std::move(pts);
}

int PolygonCollider2D::GetTotalPointCount() const {
    size_t n = 0;
    for (const auto& p : paths_) n += p.size();
    return static_cast<int>(n);
}

void PolygonCollider2D::BuildShape(const Frame2D& f, geometry2d::Shape& out) const {
    // One polygon per path at the same index, so an empty path gives an empty polygon.
    out.polygons.resize(paths_.size());
    for (size_t i = 0; i < paths_.size(); ++i) {
        const std::vector<Vector2>& path = paths_[i];
        std::vector<Vector2>& world = out.polygons[i];
        world.resize(path.size());
        for (size_t k = 0; k < path.size(); ++k) world[k] = f.Apply(offset + path[k]);
    }
}

}  // namespace engine

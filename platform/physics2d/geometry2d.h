#pragma once
// World-space shapes of 2D colliders and the exact tests between them (overlap, point, ray).
//
// A shape is either one circle or a set of simple polygons (a box is one polygon of four corners,
// a polygon collider one polygon per path). Polygons may be concave: two shapes overlap when an
// edge of one crosses an edge of the other or one holds a vertex of the other. Touching counts as
// overlapping (a gap of at most kContactSlop). Zero-area polygons and zero-radius circles are no
// shape at all (an object scaled to 0 touches nothing).
#include <limits>
#include <vector>

#include "platform/engine/math.h"

namespace engine::geometry2d {

constexpr float kContactSlop = 1e-5f;

struct Aabb {
    Vector2 min{}, max{};
    bool Overlaps(const Aabb& o, float slop = kContactSlop) const {
        return min.x <= o.max.x + slop && max.x + slop >= o.min.x && min.y <= o.max.y + slop &&
               max.y + slop >= o.min.y;
    }
    bool Contains(Vector2 p, float slop = kContactSlop) const {
        return p.x >= min.x - slop && p.x <= max.x + slop && p.y >= min.y - slop && p.y <= max.y + slop;
    }
};

struct Shape {
    bool isCircle = false;
    Vector2 center{};  // circle centre
    float radius = 0;  // circle radius
    std::vector<std::vector<Vector2>> polygons;  // ignored when isCircle
    Aabb aabb{};
    bool valid = false;  // false: the collider has no extent and takes part in nothing

    // Resets the kind and extent; the polygon buffers are kept for the next shape to reuse (a
    // builder sizes `polygons` itself, and a circle ignores them).
    void Clear() {
        isCircle = false;
        center = {};
        radius = 0;
        aabb = {};
        valid = false;
    }
    // Fixes `valid` and `aabb` from the geometry (drops degenerate polygons).
    void Finish();
    // Area-weighted centroid and total area (the area is 0 for an invalid shape).
    Vector2 Centroid(float* area = nullptr) const;
};

struct RayHit {
    float distance = std::numeric_limits<float>::infinity();
    Vector2 point{};
    Vector2 normal{};
};

bool PointInPolygon(Vector2 p, const std::vector<Vector2>& poly);
bool Overlaps(const Shape& a, const Shape& b);
bool ContainsPoint(const Shape& s, Vector2 p);
// The nearest crossing of the ray (unit direction, up to maxDistance) with the shape's outline;
// a ray that starts inside hits at distance 0 with the normal opposite to its direction.
bool Raycast(const Shape& s, Vector2 origin, Vector2 dir, float maxDistance, RayHit& hit);

}  // namespace engine::geometry2d

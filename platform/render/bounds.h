/*
 * Small geometry values used for culling and picking: a box stored as centre and half size, a
 * plane, and a ray. The box derives its corners on demand, and growing it goes through SetMinMax,
 * which turns corners back into centre and half size.
 */
#pragma once
// An axis-aligned box in world space, and a plane.
#include <algorithm>
#include <cmath>

#include "platform/engine/math.h"

namespace engine {

struct Bounds {
    Vector3 center{};
    Vector3 extents{};  // half the size

    Bounds() = default;
    Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 mn, Vector3 mx) {
        // The extents come first because the centre is built from them: corners 1 and 5 give
        // extents 2 and centre 3. The corners are not sorted, so mn must not exceed mx.
        extents = (mx - mn) * 0.5f;
        center = mn + extents;
    }
    // A default box is a point at the origin, so growing one keeps the origin inside; start from a
    // box at the first point to avoid that.
    void Encapsulate(Vector3 p) {
        Vector3 mn = min(), mx = max();
        SetMinMax({std::min(mn.x, p.x), std::min(mn.y, p.y), std::min(mn.z, p.z)},
                  {std::max(mx.x, p.x), std::max(mx.y, p.y), std::max(mx.z, p.z)});
    }
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.min());
        Encapsulate(b.max());
    }
    // Points on the faces count as inside.
    bool Contains(Vector3 p) const {
        Vector3 mn = min(), mx = max();
        return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
    }
    // Boxes that only touch count as intersecting.
    bool Intersects(const Bounds& o) const {
        Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
    bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }
};

// A plane n·p + distance = 0; points with n·p + distance > 0 are on its positive side.
struct Plane {
    Vector3 normal{0, 0, 1};
    float distance = 0;
    Plane() = default;
    // The normal is taken as given; GetDistanceToPoint yields true distances only when it has unit
    // length.
    Plane(Vector3 n, float d) : normal(n), distance(d) {}
    // Normal (0,2,0) through (0,3,0) becomes (0,1,0) with distance -3, so a point at y 5 lies 2 in
    // front.
    Plane(Vector3 n, Vector3 point) : normal(n.Normalized()), distance(-Vector3::Dot(n.Normalized(), point)) {}
    float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
    bool GetSide(Vector3 p) const { return GetDistanceToPoint(p) > 0; }
};

// A ray from an origin along a unit direction.
struct Ray {
    Vector3 origin{};
    Vector3 direction{0, 0, 1};
    Ray() = default;
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.Normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine

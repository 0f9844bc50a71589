/*
 * Works on vectors by component, with the 2D rotation and cross product serving as building blocks
 * for the pivot and segment methods. The segment test writes each segment as a start plus a
 * fraction of its direction, then solves for the fractions. Parallel segments take a separate path
 * that compares ranges along the first one.
 */
#include "src/framework/Helper/VectorHelper.h"

#include <cmath>

#include "platform/engine/world.h"

namespace Framework {

using engine::Vector2;
using engine::Vector3;

Vector2 VectorHelper::RoundVector(Vector2 v) { return {std::nearbyint(v.x), std::nearbyint(v.y)}; }

Vector3 VectorHelper::RoundVector(Vector3 v) { return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)}; }

Vector2 VectorHelper::RandomVector(Vector2 minimum, Vector2 maximum) {
    // One statement per draw fixes the order; swapping them would give other vectors from the same
    // generator state.
    const float x = engine::Random::Range(minimum.x, maximum.x);
    const float y = engine::Random::Range(minimum.y, maximum.y);
    return {x, y};
}

Vector3 VectorHelper::RandomVector(Vector3 minimum, Vector3 maximum) {
    const float x = engine::Random::Range(minimum.x, maximum.x);
    const float y = engine::Random::Range(minimum.y, maximum.y);
    const float z = engine::Random::Range(minimum.z, maximum.z);
    return {x, y, z};
}

// The point comes from the unit square, so angles run from 0 to 90 degrees and those near the
// diagonal are likelier than those near the axes.
Vector2 VectorHelper::GetRandomDirVector2() { return RandomVector(Vector2{0, 0}, Vector2{1, 1}).Normalized(); }

Vector3 VectorHelper::GetRandomDirVector3() { return RandomVector(Vector3{0, 0, 0}, Vector3{1, 1, 1}).Normalized(); }

Vector3 VectorHelper::RotatePointAroundPivot(Vector3 point, Vector3 pivot, float angle) {
    Vector2 d = RotateVector2({point.x - pivot.x, point.y - pivot.y}, angle);
    return {pivot.x + d.x, pivot.y + d.y, 0};
}

Vector3 VectorHelper::RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angle) {
    return RotatePointAroundPivot(point, pivot, engine::Quaternion::Euler(angle));
}

Vector3 VectorHelper::RotatePointAroundPivot(Vector3 point, Vector3 pivot, engine::Quaternion quaternion) {
    // The offset is rotated, not the point, since the quaternion turns about the origin.
    return pivot + quaternion * (point - pivot);
}

Vector2 VectorHelper::RotateVector2(Vector2 vector, float angle) {
    if (angle == 0) return vector;
    const float r = angle * engine::kDeg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {vector.x * c - vector.y * s, vector.x * s + vector.y * c};
}

// Positive when b lies counter-clockwise from a, and zero when they are parallel or either is
// zero.
float VectorHelper::CrossProduct2D(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

bool VectorHelper::Approximately(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

bool VectorHelper::IntersectLineSegments2D(Vector2 p1start, Vector2 p1end, Vector2 p2start, Vector2 p2end,
                                           Vector2& intersection) {
    // Cleared first so that each false return leaves zero.
    intersection = Vector2{};
    const Vector2 r = p1end - p1start, s = p2end - p2start, q = p2start - p1start;
    const float den = CrossProduct2D(r, s);
    if (!Approximately(den, 0)) {
        // For (0,0)-(4,4) and (0,4)-(4,0), den is -32 and both cross products are -16, so t and u
        // are 0.5 and the point is (2,2).
        const float t = CrossProduct2D(q, s) / den;
        const float u = CrossProduct2D(q, r) / den;
        if (t >= 0 && t <= 1 && u >= 0 && u <= 1) {
            intersection = p1start + r * t;
            return true;
        }
        return false;
    }
    // Parallel segments can meet only if the line between their starts runs along r too.
    if (!Approximately(CrossProduct2D(q, r), 0)) return false;
    const float rr = Vector2::Dot(r, r);
    if (rr == 0) return false;  // no first segment to measure along
    float t0 = Vector2::Dot(q, r) / rr;
    float t1 = t0 + Vector2::Dot(s, r) / rr;
    // A second segment pointing the other way gives its ends in reverse, and the overlap test
    // needs t0 to be the smaller.
    if (Vector2::Dot(s, r) < 0) std::swap(t0, t1);
    if (t0 > 1 || t1 < 0) return false;
    // For (0,0)-(4,0) and (6,0)-(2,0), the sorted range 0.5 to 1.5 is clipped to 0.5 to 1, and its
    // middle 0.75 gives (3,0).
    const float from = std::max(t0, 0.0f), to = std::min(t1, 1.0f);
    intersection = p1start + r * ((from + to) / 2);
    return true;
}

}  // namespace Framework

/*
 * Exact 2D tests on circles and polygon sets, built from a few segment helpers. Finish decides
 * whether a shape counts at all and fixes its box, so it has to run after the geometry is filled
 * in and before a test reads the shape. Overlaps and ContainsPoint reject by box first, then go to
 * the circle or polygon test; Raycast asks ContainsPoint before it looks for a crossing. Distances
 * are compared squared, with the contact slop added to the reach, so that touching counts.
 */
#include "platform/physics2d/geometry2d.h"

#include <algorithm>
#include <cmath>

namespace engine::geometry2d {

namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Shoelace sum: positive for counter-clockwise corners, negative for clockwise. The products are
// summed in double because large coordinates nearly cancel in float.
float SignedArea(const std::vector<Vector2>& poly) {
    double sum = 0;
    for (size_t i = 0, n = poly.size(); i < n; ++i) {
        const Vector2& a = poly[i];
        const Vector2& b = poly[(i + 1) % n];
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return static_cast<float>(sum * 0.5);
}

// Projects p onto the line through a and b and clamps to the segment. For p (3,1), a (0,0), b
// (2,0), t is 6/4, clamped to 1, so the nearest point is b and the result is 2. A segment of zero
// length keeps t at 0 and measures to a.
float PointSegmentDistSq(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = ab.SqrMagnitude();
    float t = len2 > 0 ? std::clamp(Vector2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return (a + ab * t - p).SqrMagnitude();
}

float SegmentSegmentDistSq(Vector2 p1, Vector2 p2, Vector2 q1, Vector2 q2) {
    float d1 = Cross(p2 - p1, q1 - p1);
    float d2 = Cross(p2 - p1, q2 - p1);
    float d3 = Cross(q2 - q1, p1 - q1);
    float d4 = Cross(q2 - q1, p2 - q1);
    // Only a proper crossing has strictly opposite signs on both sides. Touching or collinear
    // segments give a zero and fall through to the endpoint distances, which come out as 0 for
    // them.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return 0;
    // Segments that do not cross are nearest at an endpoint of one of them, so four point tests
    // suffice.
    return std::min({PointSegmentDistSq(q1, p1, p2), PointSegmentDistSq(q2, p1, p2),
                     PointSegmentDistSq(p1, q1, q2), PointSegmentDistSq(p2, q1, q2)});
}

bool PolygonsOverlap(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
    const float slop2 = kContactSlop * kContactSlop;
    for (size_t i = 0, n = a.size(); i < n; ++i)
        for (size_t j = 0, m = b.size(); j < m; ++j)
            if (SegmentSegmentDistSq(a[i], a[(i + 1) % n], b[j], b[(j + 1) % m]) <= slop2) return true;
    // No outlines cross: either one lies inside the other or they are apart.
    return PointInPolygon(a[0], b) || PointInPolygon(b[0], a);
}

bool CirclePolygonOverlap(Vector2 c, float r, const std::vector<Vector2>& poly) {
    // A small circle deep inside the polygon is out of reach of every edge, so the centre has to
    // be tested as well.
    if (PointInPolygon(c, poly)) return true;
    float reach = r + kContactSlop;
    for (size_t i = 0, n = poly.size(); i < n; ++i)
        if (PointSegmentDistSq(c, poly[i], poly[(i + 1) % n]) <= reach * reach) return true;
    return false;
}

}  // namespace

void Shape::Finish() {
    valid = false;
    if (isCircle) {
        // A NaN radius fails the comparison, so it is rejected along with tiny and negative ones.
        valid = radius > 1e-6f && std::isfinite(radius) && std::isfinite(center.x) && std::isfinite(center.y);
        if (valid) aabb = {{center.x - radius, center.y - radius}, {center.x + radius, center.y + radius}};
        return;
    }
    // Dropping bad polygons first guarantees that polygons[0][0] exists below, and that Centroid
    // never divides by a zero area.
    std::erase_if(polygons, [](const std::vector<Vector2>& p) {
        if (p.size() < 3) return true;
        for (const Vector2& v : p)
            if (!std::isfinite(v.x) || !std::isfinite(v.y)) return true;
        return std::fabs(SignedArea(p)) < 1e-10f;
    });
    if (polygons.empty()) return;
    valid = true;
    aabb.min = aabb.max = polygons[0][0];
    for (const auto& p : polygons)
        for (const Vector2& v : p) {
            aabb.min = {std::min(aabb.min.x, v.x), std::min(aabb.min.y, v.y)};
            aabb.max = {std::max(aabb.max.x, v.x), std::max(aabb.max.y, v.y)};
        }
}

// Weights each polygon's centroid by its absolute area, so winding does not matter. Where polygons
// of one shape overlap, the shared area counts once for each.
Vector2 Shape::Centroid(float* areaOut) const {
    if (areaOut) *areaOut = 0;
    if (!valid) return {};
    if (isCircle) {
        if (areaOut) *areaOut = kPi * radius * radius;
        return center;
    }
    double total = 0, cx = 0, cy = 0;
    for (const auto& p : polygons) {
        double a2 = 0, px = 0, py = 0;  // twice the signed area, and the moment sums
        for (size_t i = 0, n = p.size(); i < n; ++i) {
            const Vector2& u = p[i];
            const Vector2& v = p[(i + 1) % n];
            double cr = static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
            a2 += cr;
            // For the unit square from (0,0), counter-clockwise, the cross terms are 0, 1, 1, 0:
            // a2 is 2, px is 3, and 3 / (3 * 2) gives 0.5. Clockwise order negates both px and a2,
            // which cancels out.
            px += (u.x + v.x) * cr;
            py += (u.y + v.y) * cr;
        }
        double area = std::fabs(a2 * 0.5);
        // Centroid of this polygon: moment / (3 * twice the signed area).
        cx += px / (3.0 * a2) * area;
        cy += py / (3.0 * a2) * area;
        total += area;
    }
    if (areaOut) *areaOut = static_cast<float>(total);
    return total > 0 ? Vector2{static_cast<float>(cx / total), static_cast<float>(cy / total)} : Vector2{};
}

// Even-odd rule: counts the edges crossed by a ray going from p towards +x. An empty polygon skips
// the loop and holds nothing.
bool PointInPolygon(Vector2 p, const std::vector<Vector2>& poly) {
    bool inside = false;
    const float slop2 = kContactSlop * kContactSlop;
    for (size_t i = 0, n = poly.size(), j = n - 1; i < n; j = i++) {
        const Vector2& a = poly[i];
        const Vector2& b = poly[j];
        if (PointSegmentDistSq(p, a, b) <= slop2) return true;  // on the outline
        // One strict and one non-strict side make a vertex level with p count once, not twice. The
        // condition also rules out horizontal edges, so the division below never has a zero
        // divisor.
        if ((a.y > p.y) != (b.y > p.y)) {
            float x = (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x;
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

bool Overlaps(const Shape& a, const Shape& b) {
    // The box tests carry the same slop as the exact ones, so shapes that just touch are not
    // rejected here.
    if (!a.valid || !b.valid || !a.aabb.Overlaps(b.aabb)) return false;
    if (a.isCircle && b.isCircle) {
        float reach = a.radius + b.radius + kContactSlop;
        return (a.center - b.center).SqrMagnitude() <= reach * reach;
    }
    if (a.isCircle || b.isCircle) {
        const Shape& circle = a.isCircle ? a : b;
        const Shape& polys = a.isCircle ? b : a;
        for (const auto& p : polys.polygons)
            if (CirclePolygonOverlap(circle.center, circle.radius, p)) return true;
        return false;
    }
    for (const auto& pa : a.polygons)
        for (const auto& pb : b.polygons)
            if (PolygonsOverlap(pa, pb)) return true;
    return false;
}

bool ContainsPoint(const Shape& s, Vector2 p) {
    if (!s.valid || !s.aabb.Contains(p)) return false;
    if (s.isCircle) {
        float reach = s.radius + kContactSlop;
        return (p - s.center).SqrMagnitude() <= reach * reach;
    }
    for (const auto& poly : s.polygons)
        if (PointInPolygon(p, poly)) return true;
    return false;
}

// `dir` must have unit length, since t is used directly as a distance. `hit` is written only when
// the ray hits.
bool Raycast(const Shape& s, Vector2 origin, Vector2 dir, float maxDistance, RayHit& hit) {
    if (!s.valid) return false;
    if (ContainsPoint(s, origin)) {
        hit.distance = 0;
        hit.point = origin;
        hit.normal = -dir;
        return true;
    }
    bool found = false;
    float best = maxDistance;
    if (s.isCircle) {
        Vector2 m = origin - s.center;
        float b = Vector2::Dot(m, dir);
        float c = m.SqrMagnitude() - s.radius * s.radius;
        // With a unit direction the crossings solve t² + 2bt + c = 0. From the origin along +x to
        // a circle at (5,0) of radius 1, b is -5, c is 24 and disc is 1, so the nearer root is 4.
        float disc = b * b - c;
        // Positive c means the origin is outside and positive b means the ray points away from the
        // centre, so both crossings would lie behind it.
        if (disc >= 0 && !(c > 0 && b > 0)) {
            float t = -b - std::sqrt(disc);
            if (t >= 0 && t <= best) {
                best = t;
                found = true;
                hit.point = origin + dir * t;
                hit.normal = (hit.point - s.center).Normalized();
            }
        }
    } else {
        for (const auto& poly : s.polygons)
            for (size_t i = 0, n = poly.size(); i < n; ++i) {
                Vector2 a = poly[i];
                Vector2 e = poly[(i + 1) % n] - a;
                float den = Cross(dir, e);
                if (std::fabs(den) < 1e-12f) continue;  // parallel: a grazing ray crosses no edge
                Vector2 ao = a - origin;
                // Solves origin + dir * t = a + e * u; u from 0 to 1 keeps the crossing on the
                // edge.
                float t = Cross(ao, e) / den;
                float u = Cross(ao, dir) / den;
                // `best` starts at maxDistance and shrinks with each hit, so the nearest crossing
                // over all polygons remains.
                if (t < 0 || t > best || u < 0 || u > 1) continue;
                best = t;
                found = true;
                hit.point = origin + dir * t;
                Vector2 nrm = Vector2{e.y, -e.x}.Normalized();
                // The edge's perpendicular depends on the winding, so it is turned to face the
                // ray's origin.
                if (Vector2::Dot(nrm, dir) > 0) nrm = -nrm;
                hit.normal = nrm;
            }
    }
    if (found) hit.distance = best;
    return found;
}

}  // namespace engine::geometry2d

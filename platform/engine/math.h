/*
 * Supplies the arithmetic that positions, rotations, colours and angles go through; arguments are
 * passed by copy and no function keeps state between calls. The vectors feed the quaternion code,
 * which builds rotations from an axis and an angle, combines them so that the right-hand factor
 * acts first, and turns them back into Euler angles. Conversion to radians happens inside the
 * quaternion functions, so callers stay in degrees throughout. The rotation formulas assume unit
 * length, which Normalized restores after steps that can drift from it.
 */
#pragma once
// Small value types of the engine: vectors, a quaternion with Euler angles in degrees, colours and
// rectangles. Everything is inline; equality of vectors uses a small tolerance like most engines do.
#include <cmath>
#include <algorithm>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    // Compares squared distance, so two vectors are equal when they lie less than 1e-5 apart. The
    // relation is not transitive: a chain of equal neighbours can end in unequal vectors, which
    // makes it unfit for hashing or ordering.
    bool operator==(Vector2 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
    bool operator!=(Vector2 o) const { return !(*this == o); }
    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // The result is either of unit length or exactly zero. A length of 1e-5 or less counts as
    // zero, so there is no division by a vanishing number.
    Vector2 Normalized() const { float m = Magnitude(); return m > 1e-5f ? *this / m : Vector2{}; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
};
inline Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit on purpose of the signature: a Vector2 can be passed wherever a Vector3 is expected
    // and lands on the z = 0 plane. The way back is explicit because it drops z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    explicit operator Vector2() const { return {x, y}; }
    Vector2 xy() const { return {x, y}; }
    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    bool operator==(Vector3 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
    bool operator!=(Vector3 o) const { return !(*this == o); }
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector3 Normalized() const { float m = Magnitude(); return m > 1e-5f ? *this / m : Vector3{}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, since swapping the arguments flips the sign. Cross(right, up) gives forward:
    // (1,0,0) x (0,1,0) = (0,0,1).
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        // Keeps the result on the segment between a and b; LerpUnclamped is the variant that may
        // run past either end.
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // Steps along the straight line without overshooting. From (0,0,0) towards (3,4,0) with
    // maxDelta 2, the distance is 5 and the result is (1.2, 1.6, 0). A negative maxDelta moves
    // away from the target.
    static Vector3 MoveTowards(Vector3 cur, Vector3 target, float maxDelta) {
        Vector3 d = target - cur;
        float m = d.Magnitude();
        // Returning target itself makes arrival exact rather than subject to rounding. The m == 0
        // test matters for a negative maxDelta, where the first test fails and d / m would divide
        // zero by zero.
        if (m <= maxDelta || m == 0) return target;
        return cur + d / m * maxDelta;
    }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
};
inline Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
};

// Rotation as a unit quaternion. Euler angles are in degrees and applied z, then x, then y
// (the usual order for 2D-first engines); only z matters for almost all of the game.
struct Quaternion {
    // The default is the identity rotation, hence w = 1 while the other parts are zero.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    // Hamilton product, which is not commutative: (a * b) applied to a vector rotates by b first
    // and then by a. A child's world rotation is therefore parent * local.
    Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Rotates v without building a matrix, using t = 2(u x v) and v + w*t + u x t. This holds for
    // unit quaternions only. For 90 degrees about z and v = (1,0,0), v + w*t is (1,1,0) and u x t
    // is (-1,0,0), giving (0,1,0).
    Vector3 operator*(Vector3 v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    // Negating the vector part gives the conjugate, which equals the inverse only while the
    // quaternion has unit length.
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    static Quaternion AngleAxis(float deg, Vector3 axis) {
        axis = axis.Normalized();
        // A quaternion stores half the rotation angle, because it is applied to a vector from both
        // sides. The axis may have any usable length, as it was normalised just above.
        float h = deg * kDeg2Rad * 0.5f;
        float s = std::sin(h);
        return {axis.x * s, axis.y * s, axis.z * s, std::cos(h)};
    }
    static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
        // The rightmost factor acts first. eulerAngles is derived for exactly this order, so the
        // two must change together.
        return AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1});
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The rotation that turns +z onto forward with +y as near up as it can be; identity for a
    // (nearly) zero forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = {0, 1, 0}) {
        Vector3 f = forward.Normalized();
        // An exact comparison with zero works here because Normalized returns a true zero vector
        // for input that is too short.
        if (f.SqrMagnitude() == 0) return identity();
        Vector3 r = Vector3::Cross(upwards, f).Normalized();
        // Reached when upwards is zero or parallel to f, which leaves no sideways direction. World
        // y replaces it unless f itself is close to y, in which case x is used, so the second
        // cross product cannot vanish too.
        if (r.SqrMagnitude() == 0) r = Vector3::Cross(std::fabs(f.y) < 0.9f ? Vector3{0, 1, 0} : Vector3{1, 0, 0}, f).Normalized();
        Vector3 u = Vector3::Cross(f, r);
        // From the rotation matrix whose columns are r, u and f.
        float trace = r.x + u.y + f.z;
        Quaternion q;
        // Each branch divides by four times one quaternion component, and the tests choose a
        // component that is not close to zero. For forward (0,0,-1), r is (-1,0,0), u is (0,1,0)
        // and the trace is -1; the u.y branch gives s = 4 and q = (0,1,0,0), half a turn about y.
        if (trace > 0) {
            float s = std::sqrt(trace + 1.0f) * 2;
            q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
        } else if (r.x > u.y && r.x > f.z) {
            float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2;
            q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
        } else if (u.y > f.z) {
            float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2;
            q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
        } else {
            float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2;
            q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
        }
        return q.Normalized();
    }
    // Spherical interpolation along the shorter arc, t clamped to 0..1.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        float d = Dot(a, b);
        // q and -q are the same rotation. Flipping b when the dot product is negative makes the
        // blend take the shorter way round.
        if (d < 0) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
        float wa, wb;
        // Nearly equal rotations make sinTheta approach zero, so plain linear weights stand in for
        // the division. Normalising the result afterwards corrects its length.
        if (d > 0.9995f) {
            wa = 1 - t;
            wb = t;
        } else {
            float theta = std::acos(std::clamp(d, -1.0f, 1.0f));
            float sinTheta = std::sin(theta);
            wa = std::sin((1 - t) * theta) / sinTheta;
            wb = std::sin(t * theta) / sinTheta;
        }
        return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.Normalized();
    }
    Quaternion Normalized() const {
        float m = std::sqrt(x * x + y * y + z * z + w * w);
        // A zero quaternion has no direction, so it becomes the identity instead of dividing by
        // zero.
        return m > 0 ? Quaternion{x / m, y / m, z / m, w / m} : identity();
    }
    // Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const {
        // fmod keeps the sign of its input, so -90 becomes 270 through the added turn. A tiny
        // negative angle plus 360 can round to 360 itself; snapping values from 359.9995 up to 0
        // keeps the range half open.
        auto wrap = [](float a) {
            a = std::fmod(a, 360.0f);
            if (a < 0) a += 360.0f;
            if (a >= 359.9995f) a = 0;
            return a;
        };
        float sinx = 2.0f * (w * x - y * z);
        // Rounding can push the sine slightly past 1, for which asin would return NaN.
        sinx = std::clamp(sinx, -1.0f, 1.0f);
        float ex = std::asin(sinx);
        float ey, ez;
        // Close to x = +/-90 degrees, y and z turn about the same axis and cannot be told apart.
        // The whole turn is credited to y and z is reported as 0, so the angles may differ from
        // those passed to Euler while describing practically the same rotation.
        if (std::fabs(sinx) > 0.9999f) {
            ey = std::atan2(2.0f * (w * y - x * z), 1.0f - 2.0f * (y * y + z * z));
            ez = 0;
        } else {
            ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
            ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
        }
        return {wrap(ex * kRad2Deg), wrap(ey * kRad2Deg), wrap(ez * kRad2Deg)};
    }
    bool operator==(Quaternion q) const {
        // The absolute value makes q and -q equal. For unit quaternions the threshold accepts
        // rotations up to about 0.16 degrees apart.
        float d = std::fabs(x * q.x + y * q.y + z * q.z + w * q.w);
        return d > 0.999999f;
    }
    bool operator!=(Quaternion q) const { return !(*this == q); }
};

struct Color {
    // The default is opaque white. Channels are plain floats that nothing here clamps, so values
    // outside 0 to 1 pass through.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(Color o) const {
        return std::fabs(r - o.r) < 1e-5f && std::fabs(g - o.g) < 1e-5f && std::fabs(b - o.b) < 1e-5f &&
               std::fabs(a - o.a) < 1e-5f;
    }
    bool operator!=(Color o) const { return !(*this == o); }
    static Color Lerp(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

// An axis-aligned rectangle: position is its minimum corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // All four edges are inclusive, so a point on the border shared by two neighbouring rectangles
    // lies in both. With a negative width or height no point matches.
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

namespace Mathf {
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// std::clamp requires lo <= hi; the reversed order is undefined behaviour.
inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends would divide by zero and give 0 instead. Descending ranges work as well:
// InverseLerp(20, 10, 15) is -5 / -10 = 0.5.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude but does not fall below 1e-6, so values around
    // zero can still match. Near one million it is about 1, so a difference of 0.5 passes.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
inline float MoveTowards(float cur, float target, float maxDelta) {
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}
// Shortest signed difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float a, float b) {
    // fmod leaves a value between -360 and 360, so one correction is enough. From 350 to 10 the
    // difference is -340, which becomes 20.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}
}  // namespace Mathf

}  // namespace engine

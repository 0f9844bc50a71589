/*
 * Stateless float helpers for ranges, angles and segments. The angle functions take or return
 * degrees and convert to radians only around the trigonometric calls. The point-to-segment
 * distance is built on the projection, so both share its clamping to the segment's ends.
 */
#include "src/framework/Helper/MathUtils.h"

#include <cmath>

namespace Framework {

using engine::Vector2;
using engine::Vector3;

// A and B must differ, as their difference is the divisor. Remap(15, 0, 10, 100, 200) gives 250,
// beyond the target range.
float MathUtils::Remap(float x, float A, float B, float C, float D) { return (x - A) / (B - A) * (D - C) + C; }

float MathUtils::ClampAngle(float angle, float minimumAngle, float maximumAngle) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    if (angle < minimumAngle) return minimumAngle;
    if (angle > maximumAngle) return maximumAngle;
    return angle;
}

float MathUtils::AngleBetween2D(Vector2 vectorA, Vector2 vectorB) {
    float angle = 0;
    const float denominator = std::sqrt(vectorA.SqrMagnitude() * vectorB.SqrMagnitude());
    if (denominator >= 1e-15f) {
        // Rounding can push the quotient slightly past 1, where acos would return NaN.
        const float cosine = std::clamp(Vector2::Dot(vectorA, vectorB) / denominator, -1.0f, 1.0f);
        angle = std::acos(cosine) * engine::kRad2Deg;
    }
    // acos gives only 0..180; the sign of the cross product picks the side. For right and up it is
    // 1, so 90 becomes 270.
    return vectorA.x * vectorB.y - vectorA.y * vectorB.x > 0 ? 360 - angle : angle;
}

Vector3 MathUtils::DirectionFromAngle(float angle) {
    const float r = angle * engine::kDeg2Rad;
    return {std::sin(r), 0, std::cos(r)};
}

Vector3 MathUtils::DirectionFromAngle2D(float angle) {
    const float r = angle * engine::kDeg2Rad;
    return {std::cos(r), std::sin(r), 0};
}

Vector3 MathUtils::ProjectPointOnLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd) {
    Vector3 d = lineEnd - lineStart;
    const float length = d.Magnitude();
    Vector3 u = length > 0.000001f ? d / length : d;
    float t = Vector3::Dot(point - lineStart, u);
    // Holds the foot point between the ends: on a segment of length 10, a projection at 12 becomes
    // 10.
    t = t < 0 ? 0 : (t > length ? length : t);
    return lineStart + u * t;
}

float MathUtils::DistanceBetweenPointAndLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd) {
    return (point - ProjectPointOnLine(point, lineStart, lineEnd)).Magnitude();
}

float MathUtils::NormalizeFloat(float value, int fractNum) {
    const float k = std::pow(10.0f, static_cast<float>(fractNum));
    // NormalizeFloat(0.125, 2) rounds 12.5 to the even 12 and returns 0.12.
    return std::nearbyint(value * k) / k;
}

float MathUtils::GetAngle(Vector3 start, Vector3 end) {
    return std::atan2(start.z - end.z, start.x - end.x) * engine::kRad2Deg;
}

float MathUtils::GetAngle(Vector2 start, Vector2 end) {
    return std::atan2(start.y - end.y, start.x - end.x) * engine::kRad2Deg;
}

}  // namespace Framework

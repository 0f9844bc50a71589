#pragma once
// MathUtils: remapping, angles, projection onto a segment and rounding to decimals. Angles in
// degrees.
#include "platform/engine/math.h"

namespace Framework {

class MathUtils {
public:
    // (x - A) / (B - A) * (D - C) + C, unclamped.
    static float Remap(float x, float A, float B, float C, float D);
    // One correction (below -360: +360; above 360: -360), then clamped to [min, max].
    static float ClampAngle(float angle, float minimumAngle, float maximumAngle);
    // The counter-clockwise angle from vectorB round to vectorA, in [0, 360):
    // AngleBetween2D(up, right) is 90, AngleBetween2D(right, up) is 270. 0 for a zero vector.
    static float AngleBetween2D(engine::Vector2 vectorA, engine::Vector2 vectorB);
    // (sin, 0, cos): 0 along +z, 90 along +x.
    static engine::Vector3 DirectionFromAngle(float angle);
    // (cos, sin, 0): 0 along +x, 90 along +y.
    static engine::Vector3 DirectionFromAngle2D(float angle);
    // The nearest point of the segment (its start when the segment has no length).
    static engine::Vector3 ProjectPointOnLine(engine::Vector3 point, engine::Vector3 lineStart, engine::Vector3 lineEnd);
    // The distance to the segment (not to the infinite line).
    static float DistanceBetweenPointAndLine(engine::Vector3 point, engine::Vector3 lineStart, engine::Vector3 lineEnd);
    // value rounded to fractNum decimals: value * 10^fractNum rounded to the nearest whole number
    // (ties to even), divided back. The rounding stays in floating point, so a value beyond the
    // 32-bit range is rounded too instead of wrapping.
    static float NormalizeFloat(float value, int fractNum);
    // atan2(start.z - end.z, start.x - end.x): the heading from end to start on the horizontal
    // plane; the 2D form uses y.
    static float GetAngle(engine::Vector3 start, engine::Vector3 end);
    static float GetAngle(engine::Vector2 start, engine::Vector2 end);
};

}  // namespace Framework

#pragma once
// VectorHelper: rounding, random vectors, rotation about a pivot and 2D segment intersection.
// Angles in degrees, counter-clockwise in the x-y plane. Random draws use the world's shared
// generator, components in the order x, y, z.
#include <utility>

#include "platform/engine/math.h"

namespace Framework {

class VectorHelper {
public:
    // Each component to the nearest whole number, ties to even.
    static engine::Vector2 RoundVector(engine::Vector2 vector);
    static engine::Vector3 RoundVector(engine::Vector3 vector);
    // Each component uniform in [minimum, maximum], both ends included.
    static engine::Vector2 RandomVector(engine::Vector2 minimum, engine::Vector2 maximum);
    static engine::Vector3 RandomVector(engine::Vector3 minimum, engine::Vector3 maximum);
    // A random direction whose components are all 0 or more (zero when the draw is too short).
    static engine::Vector2 GetRandomDirVector2();
    static engine::Vector3 GetRandomDirVector3();
    // point - pivot in x and y turned by angle, added to the pivot's x and y; z is 0.
    static engine::Vector3 RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot, float angle);
    // pivot + the rotation (Euler angles, or a quaternion) applied to point - pivot.
    static engine::Vector3 RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot, engine::Vector3 angle);
    static engine::Vector3 RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot, engine::Quaternion quaternion);
    // Unchanged when angle is exactly 0.
    static engine::Vector2 RotateVector2(engine::Vector2 vector, float angle);
    template <class T>
    static void Swap(T& lhs, T& rhs) { std::swap(lhs, rhs); }
    static float CrossProduct2D(engine::Vector2 a, engine::Vector2 b);
    // Whether the segments meet (ends included); intersection is the meeting point, the middle of
    // the overlap for segments on one line, or zero when they do not meet. The first segment must
    // have a length.
    static bool IntersectLineSegments2D(engine::Vector2 p1start, engine::Vector2 p1end, engine::Vector2 p2start,
                                        engine::Vector2 p2end, engine::Vector2& intersection);

private:
    static bool Approximately(float a, float b, float tolerance = 0.00001f);
};

}  // namespace Framework

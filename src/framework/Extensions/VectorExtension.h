#pragma once
// Vector helpers: angles between points and turning.
#include "platform/engine/math.h"

namespace Framework {

class VectorExtension {
public:
    // atan2(v2.y - v1.y, v2.x - v1.x) in radians; z is ignored.
    static float GetAngleInRadian(engine::Vector2 v1, engine::Vector2 v2);
    static float GetAngleInRadian(engine::Vector3 v1, engine::Vector3 v2);
    // The angle above, or atan2(v1.y, v1.x), in degrees (times 57.29578).
    static float GetAngleInDegree(engine::Vector2 v1, engine::Vector2 v2);
    static float GetAngleInDegree(engine::Vector3 v1, engine::Vector3 v2);
    static float GetAngleInDegree(engine::Vector2 v1);
    static float GetAngleInDegree(engine::Vector3 v1);
    // v turned by angle degrees about (0, 0, -1): clockwise for positive angles.
    static engine::Vector2 Rotate(engine::Vector2 v, float angle);
    static engine::Vector3 Rotate(engine::Vector3 v, float angle);
};

}  // namespace Framework

/*
 * Measures directions with atan2 and turns vectors with a quaternion. Angles grow
 * counter-clockwise while Rotate turns clockwise, so rotating a vector by its own angle brings it
 * onto the positive x axis: (0, 1) measures 90 degrees and becomes (1, 0).
 */
#include "src/framework/Extensions/VectorExtension.h"

#include <cmath>

namespace Framework {

namespace {
constexpr float kRadToDeg = 57.29578f;
}

float VectorExtension::GetAngleInRadian(engine::Vector2 v1, engine::Vector2 v2) { return std::atan2(v2.y - v1.y, v2.x - v1.x); }
float VectorExtension::GetAngleInRadian(engine::Vector3 v1, engine::Vector3 v2) { return std::atan2(v2.y - v1.y, v2.x - v1.x); }
float VectorExtension::GetAngleInDegree(engine::Vector2 v1, engine::Vector2 v2) { return GetAngleInRadian(v1, v2) * kRadToDeg; }
float VectorExtension::GetAngleInDegree(engine::Vector3 v1, engine::Vector3 v2) { return GetAngleInRadian(v1, v2) * kRadToDeg; }
float VectorExtension::GetAngleInDegree(engine::Vector2 v1) { return std::atan2(v1.y, v1.x) * kRadToDeg; }
float VectorExtension::GetAngleInDegree(engine::Vector3 v1) { return std::atan2(v1.y, v1.x) * kRadToDeg; }

engine::Vector3 VectorExtension::Rotate(engine::Vector3 v, float angle) {
    return engine::Quaternion::AngleAxis(angle, {0, 0, -1}) * v;
}

engine::Vector2 VectorExtension::Rotate(engine::Vector2 v, float angle) {
    // The explicit Vector3 selects the other overload; passing v itself would call this function
    // again without end.
    engine::Vector3 r = Rotate(engine::Vector3(v), angle);
    return {r.x, r.y};
}

}  // namespace Framework

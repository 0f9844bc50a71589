#pragma once
// Rectangle helpers.
#include "platform/engine/math.h"

namespace Framework {

class RectExtension {
public:
    // Overlap test in which touching edges intersect.
    static bool Intersects(const engine::Rect& thisRectangle, const engine::Rect& otherRectangle) {
        return thisRectangle.xMin() <= otherRectangle.xMax() && thisRectangle.xMax() >= otherRectangle.xMin() &&
               thisRectangle.yMin() <= otherRectangle.yMax() && thisRectangle.yMax() >= otherRectangle.yMin();
    }
};

}  // namespace Framework

/*
 * Pulls a pressed object's position back into its box; std::clamp requires that neither minimum
 * exceeds its maximum.
 */
#include "src/levels/Tom/Utils/DragLimitBox.h"

#include <algorithm>

namespace Pelmora::TomLevel {

void DragLimitBox::LateUpdate() {
    if (!_isDragging) return;
    engine::Vector3 p = transform().position();
    p.x = std::clamp(p.x, minX, maxX);
    p.y = std::clamp(p.y, minY, maxY);
    transform().set_position(p);
}

}  // namespace Pelmora::TomLevel

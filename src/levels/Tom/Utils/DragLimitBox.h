#pragma once
// DragLimitBox: keeps a pressed object inside a box of world coordinates. A press on the object's
// collider starts the limit and the release ends it; meanwhile, every frame after the other
// per-frame work, the object's world X is clamped into [minX, maxX] and Y into [minY, maxY] (Z
// unchanged). The box is centred at ((minX + maxX) / 2, (minY + maxY) / 2, 0).
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"

namespace Pelmora::TomLevel {

class DragLimitBox : public engine::Component {
public:
    // ---- Set in the editor ----
    float minX = -5;
    float maxX = 5;
    float minY = -3;
    float maxY = 3;

    bool IsDragging() const { return _isDragging; }

protected:
    void OnPointerDown() override { _isDragging = true; }
    void OnPointerUp() override { _isDragging = false; }
    void LateUpdate() override;

private:
    engine::Runtime<bool> _isDragging = false;
};

}  // namespace Pelmora::TomLevel

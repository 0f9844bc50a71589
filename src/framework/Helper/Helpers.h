#pragma once
// Helpers: a UI point to a world point, and whether the pointer is over the UI.
#include "platform/engine/math.h"

namespace engine {
class Camera;
}

class Helpers {
public:
    // The screen point (uiPosition.x, uiPosition.y) at the depth of gameCamera's near plane,
    // through uiCamera, with its z replaced by gameCamera's z.
    static engine::Vector3 ConvertToWorldPosition(const engine::Camera& gameCamera, const engine::Camera& uiCamera,
                                                  engine::Vector3 uiPosition);
    // False without a world (no event system); true when the event system reports the pointer over
    // the UI or a UI ray cast at the pointer hits an element.
    static bool IsPointerOverUIObject();
};

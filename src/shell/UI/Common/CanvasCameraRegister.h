#pragma once
// Attaches the canvas on its object to the main camera when created: the canvas draws in the
// camera's space (with no camera when the scene has no main camera), and this component then
// removes itself.
#include "platform/engine/object.h"

namespace Pelmora {

class CanvasCameraRegister : public engine::Component {
public:
    void Awake() override;
};

}  // namespace Pelmora

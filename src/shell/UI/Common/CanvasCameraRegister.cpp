/*
 * One-shot setup that points a canvas at the main camera.
 */
#include "src/shell/UI/Common/CanvasCameraRegister.h"

#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace Pelmora {

void CanvasCameraRegister::Awake() {
    if (auto* canvas = GetComponent<engine::Canvas>()) {
        canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = engine::Camera::main(world());
    }
    // Removes this component only, not its object, and does so even without a canvas.
    engine::Destroy(this);
}

}  // namespace Pelmora

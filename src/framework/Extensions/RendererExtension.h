#pragma once
// Renderer helpers.
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace Framework {

class RendererExtension {
public:
    // Whether the renderer's world box lies at least partly inside the camera's view volume.
    static bool IsVisibleFromCamera(const engine::Renderer& renderer, const engine::Camera& camera) {
        return engine::GeometryUtility::TestPlanesAABB(engine::GeometryUtility::CalculateFrustumPlanes(camera), renderer.bounds());
    }
};

}  // namespace Framework

#include "src/shell/Cameras/MainCamera.h"

void MainCamera::Init() { _mainCamera = GetComponent<engine::Camera>(); }

void MainCamera::SetSize(float cameraSize) {
    if (engine::Camera* cam = _mainCamera.get()) cam->orthographicSize = cameraSize;
}

void MainCamera::Adapt() {
    engine::Camera* cam = _mainCamera.get();
    if (!cam) return;
    float aspect = cam->aspect();
    // No usable screen shape: leave the size alone rather than making it infinite.
    if (!(aspect > 0)) return;
    float r = 0.5625f / aspect;
    if (r < 1) return;
    cam->orthographicSize *= r;
}

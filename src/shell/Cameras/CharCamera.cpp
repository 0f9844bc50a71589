/*
 * Takes the camera's target texture once in Init, so DisposeRender releases that one.
 */
#include "src/shell/Cameras/CharCamera.h"

#include "platform/render/camera.h"

void CharCamera::Init() {
    if (auto* cam = GetComponent<engine::Camera>()) _renderTexture = cam->targetTexture;
}

void CharCamera::DisposeRender() {
    if (_renderTexture) _renderTexture->Release();
}

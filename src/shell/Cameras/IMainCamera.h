#pragma once
// The main camera service: frames the level (its orthographic size, widened for screens narrower
// than 9:16).
#include "platform/render/camera.h"
#include "src/framework/Service/IService.h"

class IMainCamera : public ServiceInterface<IMainCamera> {
public:
    virtual engine::Transform* CameraTransform() const = 0;
    virtual engine::Camera* Camera() const = 0;
    virtual void SetSize(float cameraSize) = 0;
    virtual void Adapt() = 0;
};

#pragma once
// The main camera service, a component on the camera object of the boot scene.
//
// Adapt: r = 0.5625 / aspect (width over height). Below 1 (wider than 9:16) nothing changes;
// otherwise the orthographic size is multiplied by r, so a narrower screen shows the width a 9:16
// screen would. An aspect of 0 or less (no usable screen) changes nothing.
#include "platform/engine/object.h"
#include "src/shell/Cameras/IMainCamera.h"

class MainCamera : public engine::Component, public IMainCamera {
public:
    void Init() override;
    engine::Transform* CameraTransform() const override { return &transform(); }
    engine::Camera* Camera() const override { return _mainCamera.get(); }
    void SetSize(float cameraSize) override;
    void Adapt() override;

private:
    engine::Ref<engine::Camera> _mainCamera;
};

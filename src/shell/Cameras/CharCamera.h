#pragma once
// The character camera service, a component on the character camera's object of the boot scene.
// DisposeRender releases the render texture's device resources; the camera creates them again
// when it next draws into it.
#include "platform/engine/object.h"
#include "src/shell/Cameras/ICharCamera.h"

class CharCamera : public engine::Component, public ICharCamera {
public:
    void Init() override;
    std::shared_ptr<engine::RenderTexture> RenderTexture() const override { return _renderTexture; }
    engine::GameObject* GoCam() const override { return &gameObject(); }
    void DisposeRender() override;

private:
    std::shared_ptr<engine::RenderTexture> _renderTexture;
};

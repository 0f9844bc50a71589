#pragma once
// The character camera service: a second camera that draws the monster into a render texture.
#include <memory>

#include "platform/render/texture.h"
#include "src/framework/Service/IService.h"

class ICharCamera : public ServiceInterface<ICharCamera> {
public:
    virtual std::shared_ptr<engine::RenderTexture> RenderTexture() const = 0;
    virtual engine::GameObject* GoCam() const = 0;
    virtual void DisposeRender() = 0;
};

#pragma once
// Per-world bookkeeping of the render stand-in: the enabled cameras, which "draw" once per frame
// at the end of the frame (re-creating a released target texture). Used by Camera.
#include <vector>

#include "platform/engine/world.h"
#include "platform/render/camera.h"

namespace engine {

class RenderSystem : public WorldSystem {
public:
    explicit RenderSystem(World& world) : world_(world) {}
    void Register(Camera& c);
    void Unregister(Camera& c);
    // Enabled cameras on active objects, in the order they were enabled.
    std::vector<Camera*> Cameras() const;
    void OnPhase(FramePhase phase) override;

private:
    World& world_;
    std::vector<Ref<Camera>> cameras_;
};

}  // namespace engine

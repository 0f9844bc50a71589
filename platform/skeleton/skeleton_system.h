#pragma once
// Per-world part of the skeleton stand-in: every skeleton component that has woken, advanced once
// per frame in FramePhase::Skeletons (after tweens) by the frame's game time, in the order they
// woke. A skeleton whose object is inactive or whose component is disabled keeps its time.
// Skeletons woken during the pass first advance in the next frame.
#include <cstddef>
#include <vector>

#include "platform/engine/world.h"

namespace spine {

class SkeletonBehaviour;

class SkeletonSystem : public engine::WorldSystem {
public:
    explicit SkeletonSystem(engine::World& world) : world_(world) {}
    void Register(SkeletonBehaviour& skeleton);
    // Advances every live, active and enabled skeleton by deltaTime seconds.
    void Update(float deltaTime);
    void OnPhase(engine::FramePhase phase) override;
    // Registered skeletons not destroyed yet.
    size_t Count() const;

private:
    struct Item {
        engine::Ref<engine::Component> component;
        SkeletonBehaviour* skeleton;  // valid while `component` is
    };
    engine::World& world_;
    std::vector<Item> items_;
};

}  // namespace spine

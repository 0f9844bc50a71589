#pragma once
// The world's tween runner: every standalone tween (and sequence) of one world, advanced once per
// frame in FramePhase::Tweens, in the order they were made.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/world.h"
#include "platform/tween/tween_core.h"

namespace engine {

class TweenSystem : public WorldSystem {
public:
    explicit TweenSystem(World& world) : world_(world) {}
    void OnPhase(FramePhase phase) override;

    void Add(std::shared_ptr<detail::TweenCore> tween);
    // Every live standalone tween acting on go (sequences count when a child acts on it).
    std::vector<std::shared_ptr<detail::TweenCore>> TweensOf(const GameObject* go) const;
    int Kill(const GameObject* go, bool complete);
    int Complete(const GameObject* go);
    int KillAll(bool complete);
    int PlayingCount() const;
    size_t Size() const { return tweens_.size(); }
    uint64_t frame() const { return frame_; }
    World& world() { return world_; }

private:
    void Compact();
    World& world_;
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    uint64_t frame_ = 0;
    bool updating_ = false;
};

}  // namespace engine

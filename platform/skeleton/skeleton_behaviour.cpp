/*
 * Builds a skeleton and its animation state on demand and advances them together. The accessors
 * and UpdateSkeleton go through EnsureBuilt, so either may come first, and valid_ tells a pair
 * built from data from the empty one. A rebuild replaces both objects, so a Skeleton reference
 * taken earlier must not be used after it.
 */
#include "platform/skeleton/skeleton_behaviour.h"

#include "platform/engine/world.h"
#include "platform/skeleton/skeleton_system.h"

namespace spine {

SkeletonBehaviour::SkeletonBehaviour(const SkeletonBehaviour& o)
    : skeletonDataAsset(o.skeletonDataAsset),
      initialSkinName(o.initialSkinName),
      startingAnimation(o.startingAnimation),
      startingLoop(o.startingLoop),
      timeScale(o.timeScale) {}

SkeletonBehaviour::~SkeletonBehaviour() = default;

void SkeletonBehaviour::Initialize(bool overwrite) {
    if (valid_ && !overwrite) return;
    if (!skeletonDataAsset) {
        // Keeps an existing empty pair unless overwriting, so references to it survive repeated
        // calls.
        if (!state_ || overwrite) {
            skeleton_ = std::make_unique<spine::Skeleton>(nullptr);
            state_ = std::make_shared<spine::AnimationState>(nullptr);
            valid_ = false;
        }
        return;
    }
    skeleton_ = std::make_unique<spine::Skeleton>(skeletonDataAsset);
    // The constructor filled the slots before a skin was set, so they are filled again once the
    // skin is found.
    if (!initialSkinName.empty() && skeleton_->SetSkin(initialSkinName)) skeleton_->SetSlotsToSetupPose();
    state_ = std::make_shared<spine::AnimationState>(skeletonDataAsset);
    valid_ = true;
    // The Start notification waits for the next update, so handlers added before then still
    // receive it.
    if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonBehaviour::EnsureBuilt() {
    if (!state_ || (!valid_ && skeletonDataAsset)) Initialize(false);
}

spine::AnimationState& SkeletonBehaviour::AnimationState() {
    EnsureBuilt();
    return *state_;
}

spine::Skeleton& SkeletonBehaviour::Skeleton() {
    EnsureBuilt();
    return *skeleton_;
}

void SkeletonBehaviour::ClearState() {
    if (skeleton_) skeleton_->SetToSetupPose();
    if (state_) state_->ClearTracks();
}

void SkeletonBehaviour::UpdateSkeleton(float deltaTime) {
    EnsureBuilt();
    skeleton_->UpdateWorldTransform();
    // Handlers run inside Update and may destroy this component: nothing of it is touched after.
    std::shared_ptr<spine::AnimationState> state = state_;
    state->Update(deltaTime * timeScale);
}

void SkeletonBehaviour::AwakeSkeleton(engine::World& world) {
    world.System<SkeletonSystem>().Register(*this);
    Initialize(false);
}

}  // namespace spine

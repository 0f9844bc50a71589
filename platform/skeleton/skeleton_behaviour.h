#pragma once
// What the world skeleton (SkeletonAnimation) and its UI twin (SkeletonGraphic) share: the
// skeleton data and starting setup set in the editor, and the skeleton and animation state built
// from them.
//
// Building: the first time the skeleton or the state is asked for, or the skeleton updates, it is
// built from `skeletonDataAsset`: the skeleton in the setup pose of `initialSkinName`, then the
// state, with `startingAnimation` set on track 0 (looping when `startingLoop`). Without data both
// are empty (every animation name is then missing) and are built anew once data is given.
// Initialize(false) keeps a skeleton already built from data, even if the data changed since;
// Initialize(true) rebuilds it (the old state's entries are dropped without notifications).
//
// Time: the skeleton system (skeleton_system.h) advances it by the frame's game time times
// `timeScale`, in FramePhase::Skeletons, while its object is active and its component enabled.
#include <memory>
#include <string>

#include "platform/engine/object.h"
#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_data.h"

namespace spine {

class SkeletonBehaviour {
public:
    // ---- Editor fields ----
    SkeletonDataAsset skeletonDataAsset;
    std::string initialSkinName;
    std::string startingAnimation;
    bool startingLoop = false;
    // Scales the time of the whole skeleton; 0 freezes it.
    float timeScale = 1;

    // Builds the skeleton and the state (see above).
    void Initialize(bool overwrite);
    // Built from skeleton data.
    bool IsValid() const { return valid_; }
    spine::AnimationState& AnimationState();
    spine::Skeleton& Skeleton();
    // Puts the skeleton back to its setup pose and clears every track of the state.
    void ClearState();

    // Advances by deltaTime seconds (times timeScale) and delivers the notifications. The
    // skeleton system calls it; the component may be gone when it returns (a handler may destroy
    // it).
    void UpdateSkeleton(float deltaTime);

    // The component this is.
    virtual engine::Component& OwnerComponent() = 0;

protected:
    SkeletonBehaviour() = default;
    // Copies the editor fields; the copy builds its own skeleton and state.
    SkeletonBehaviour(const SkeletonBehaviour& o);
    SkeletonBehaviour& operator=(const SkeletonBehaviour&) = delete;
    virtual ~SkeletonBehaviour();
    // Registers with the world's skeleton system and builds (from Awake).
    void AwakeSkeleton(engine::World& world);

private:
    void EnsureBuilt();
    std::unique_ptr<spine::Skeleton> skeleton_;
    std::shared_ptr<spine::AnimationState> state_;
    bool valid_ = false;
};

}  // namespace spine

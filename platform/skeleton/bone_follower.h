#pragma once
// Keeps its object on a bone of a world skeleton: after the skeletons have advanced (in the late
// per-frame pass, and when enabled), its position takes the bone's world x and y (and z), and its
// rotation about the screen axis the skeleton's plus the bone's. A missing skeleton does nothing;
// a missing bone logs "Bone not found: <name>" once and does nothing.
#include <string>

#include "platform/engine/object.h"
#include "platform/skeleton/skeleton_animation.h"

namespace spine {

class BoneFollower : public engine::Component {
public:
    // ---- Editor fields ----
    engine::Ref<SkeletonAnimation> skeletonRenderer;
    std::string boneName;
    bool followXYPosition = true;
    bool followZPosition = true;
    bool followBoneRotation = true;

    // Follows another bone; false (and nothing changes) when the skeleton has no such bone.
    bool SetBone(const std::string& name);
    // The bone followed, or nullptr.
    Bone* bone() const;
    // Moves the object onto the bone now.
    void FollowNow();

    void OnEnable() override { FollowNow(); }
    void LateUpdate() override { FollowNow(); }

private:
    std::string warnedFor_;
};

}  // namespace spine

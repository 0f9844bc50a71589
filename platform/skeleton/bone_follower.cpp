/*
 * Copies a bone's placement onto the component's own transform. The bone is looked up by name on
 * each call, so no Bone pointer is held across a rebuild of the skeleton.
 */
#include "platform/skeleton/bone_follower.h"

#include "platform/engine/log.h"

namespace spine {

Bone* BoneFollower::bone() const {
    SkeletonAnimation* s = skeletonRenderer.get();
    if (!s || boneName.empty()) return nullptr;
    return s->Skeleton().FindBone(boneName);
}

bool BoneFollower::SetBone(const std::string& name) {
    SkeletonAnimation* s = skeletonRenderer.get();
    if (!s || !s->Skeleton().FindBone(name)) return false;
    boneName = name;
    return true;
}

void BoneFollower::FollowNow() {
    SkeletonAnimation* s = skeletonRenderer.get();
    if (!s || boneName.empty()) return;
    Bone* b = s->Skeleton().FindBone(boneName);
    if (!b) {
        // FollowNow runs every frame, so the last name reported is remembered to log it once; a
        // different missing name is logged anew.
        if (warnedFor_ != boneName) {
            warnedFor_ = boneName;
            engine::Debug::LogError("Bone not found: " + boneName);
        }
        return;
    }
    const engine::Transform& skeletonTransform = s->transform();
    engine::Transform& t = transform();
    if (followXYPosition || followZPosition) {
        engine::Vector3 bonePos = b->GetWorldPosition(skeletonTransform);
        // Starts from the current position so that an axis that is not followed keeps its value.
        engine::Vector3 p = t.position();
        if (followXYPosition) {
            p.x = bonePos.x;
            p.y = bonePos.y;
        }
        if (followZPosition) p.z = bonePos.z;
        t.set_position(p);
    }
    if (followBoneRotation) {
        // The angles add up: a skeleton at 30 degrees with a bone at 45 gives 75.
        float z = skeletonTransform.eulerAngles().z + b->WorldRotation();
        t.set_rotation(engine::Quaternion::Euler(0, 0, z));
    }
}

}  // namespace spine

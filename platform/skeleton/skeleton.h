#pragma once
// A skeleton instance: the bones and slots of one character built from its data, with the skin
// it wears.
//
// Skins: SetSkin changes the skin that the setup pose uses; the slots show its attachments once
// they are put back to the setup pose (SetSlotsToSetupPose or SetToSetupPose), which is what
// SpineHelper::SetSkin does. A new skeleton starts in the setup pose of its initial skin.
// Bones keep their setup placement (no timeline moves them); code may move them and then call
// UpdateWorldTransform.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"
#include "platform/skeleton/skeleton_data.h"

namespace engine {
class Transform;
}

namespace spine {

class Bone {
public:
    const BoneData& Data() const { return *data_; }
    const std::string& Name() const { return data_->Name; }
    Bone* Parent() const { return parent_; }

    // Local placement, relative to the parent bone (or to the skeleton for a root).
    float X = 0, Y = 0;
    float Rotation = 0;  // degrees

    // Placement in skeleton space, as of the last UpdateWorldTransform.
    float WorldX() const { return worldX_; }
    float WorldY() const { return worldY_; }
    float WorldRotation() const { return worldRotation_; }
    // The bone's position in the world, for a skeleton drawn by `skeletonTransform`.
    engine::Vector3 GetWorldPosition(const engine::Transform& skeletonTransform) const;

    void SetToSetupPose();

private:
    friend class Skeleton;
    const BoneData* data_ = nullptr;
    Bone* parent_ = nullptr;
    float worldX_ = 0, worldY_ = 0, worldRotation_ = 0;
};

class Slot {
public:
    const SlotData& Data() const { return *data_; }
    const std::string& Name() const { return data_->Name; }
    Bone& GetBone() const { return *bone_; }
    // The attachment shown (empty: none).
    const std::string& Attachment() const { return attachment_; }
    void SetAttachment(std::string name) { attachment_ = std::move(name); }

private:
    friend class Skeleton;
    const SlotData* data_ = nullptr;
    Bone* bone_ = nullptr;
    std::string attachment_;
};

class Skeleton {
public:
    explicit Skeleton(SkeletonDataAsset data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& Data() const { return *data_; }
    const SkeletonDataAsset& DataAsset() const { return data_; }

    std::vector<std::unique_ptr<Bone>>& Bones() { return bones_; }
    std::vector<std::unique_ptr<Slot>>& Slots() { return slots_; }
    Bone* RootBone() const { return bones_.empty() ? nullptr : bones_.front().get(); }
    Bone* FindBone(std::string_view name) const;
    Slot* FindSlot(std::string_view name) const;

    // The skin worn (nullptr: none, slots show their setup attachments).
    const spine::Skin* Skin() const { return skin_; }
    // Sets the skin by name; an unknown name logs "Skin not found: <name>" and keeps the current
    // skin. An empty name takes the skin off.
    bool SetSkin(std::string_view skinName);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void UpdateWorldTransform();

    // A scale of -1 flips the skeleton on that axis.
    float ScaleX = 1, ScaleY = 1;

private:
    SkeletonDataAsset data_;
    std::vector<std::unique_ptr<Bone>> bones_;
    std::vector<std::unique_ptr<Slot>> slots_;
    const spine::Skin* skin_ = nullptr;
};

}  // namespace spine

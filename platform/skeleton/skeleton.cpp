/*
 * Builds bones and slots from shared skeleton data and turns each bone's local placement into
 * skeleton space. Bones and slots point into the data, which data_ keeps alive, and to one
 * another; each is a separate heap object, so its address holds while the vectors grow. A moved
 * bone or a changed scale shows in the world values only after UpdateWorldTransform.
 */
#include "platform/skeleton/skeleton.h"

#include <cmath>

#include "platform/engine/log.h"
#include "platform/engine/object.h"

namespace spine {

engine::Vector3 Bone::GetWorldPosition(const engine::Transform& skeletonTransform) const {
    return skeletonTransform.TransformPoint(engine::Vector3(worldX_, worldY_, 0));
}

void Bone::SetToSetupPose() {
    X = data_->X;
    Y = data_->Y;
    Rotation = data_->Rotation;
}

Skeleton::Skeleton(SkeletonDataAsset data) : data_(std::move(data)) {
    // A null asset is replaced by a data object, so the other methods can dereference data_
    // without a check.
    if (!data_) data_ = std::make_shared<const SkeletonData>("");
    for (const BoneData& bd : data_->Bones()) {
        auto b = std::make_unique<Bone>();
        b->data_ = &bd;
        // A parent links only if it is already built: for the bone at index 2, a Parent of 0 or 1
        // links, while -1 or 2 leaves it a root.
        if (bd.Parent >= 0 && bd.Parent < static_cast<int>(bones_.size())) b->parent_ = bones_[bd.Parent].get();
        bones_.push_back(std::move(b));
    }
    for (const SlotData& sd : data_->Slots()) {
        // A slot without a valid bone is dropped, so indices in slots_ can differ from those in
        // the data.
        if (sd.Bone < 0 || sd.Bone >= static_cast<int>(bones_.size())) continue;
        auto s = std::make_unique<Slot>();
        s->data_ = &sd;
        s->bone_ = bones_[sd.Bone].get();
        slots_.push_back(std::move(s));
    }
    SetToSetupPose();
}

Bone* Skeleton::FindBone(std::string_view name) const {
    for (auto& b : bones_)
        if (b->Name() == name) return b.get();
    return nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) const {
    for (auto& s : slots_)
        if (s->Name() == name) return s.get();
    return nullptr;
}

bool Skeleton::SetSkin(std::string_view skinName) {
    if (skinName.empty()) {
        skin_ = nullptr;
        return true;
    }
    const spine::Skin* s = data_->FindSkin(skinName);
    if (!s) {
        engine::Debug::LogError("Skin not found: " + std::string(skinName));
        return false;
    }
    skin_ = s;
    return true;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& b : bones_) b->SetToSetupPose();
    UpdateWorldTransform();
}

void Skeleton::SetSlotsToSetupPose() {
    for (auto& s : slots_) {
        const std::string* fromSkin = skin_ ? skin_->GetAttachment(s->Name()) : nullptr;
        s->attachment_ = fromSkin ? *fromSkin : s->data_->AttachmentName;
    }
}

void Skeleton::UpdateWorldTransform() {
    // Parents come before their children in the data, so one pass in order suffices.
    for (auto& b : bones_) {
        if (!b->parent_) {
            b->worldX_ = b->X * ScaleX;
            b->worldY_ = b->Y * ScaleY;
            b->worldRotation_ = b->Rotation;
            continue;
        }
        const Bone& p = *b->parent_;
        float rad = p.worldRotation_ * engine::kDeg2Rad;
        float c = std::cos(rad), s = std::sin(rad);
        float lx = b->X * ScaleX, ly = b->Y * ScaleY;
        // Turns the scaled local offset by the parent's rotation, then adds the parent's position:
        // with the parent at (10, 0) turned 90 degrees, an offset of (5, 0) lands at (10, 5).
        b->worldX_ = p.worldX_ + c * lx - s * ly;
        b->worldY_ = p.worldY_ + s * lx + c * ly;
        b->worldRotation_ = p.worldRotation_ + b->Rotation;
    }
}

}  // namespace spine

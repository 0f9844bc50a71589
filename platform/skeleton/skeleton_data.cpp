/*
 * Fills and searches the tables of a skeleton: bones, slots, skins, animations and mix durations,
 * found by linear scans for exact names. Bones and slots are stored by value, are only appended
 * here, and refer to bones by index; names are resolved once, when the entry is added, so bones
 * must come before whatever hangs on them. Animations and skins sit behind unique_ptr, so the
 * references handed back for chaining survive later additions.
 */
#include "platform/skeleton/skeleton_data.h"

#include <algorithm>

#include "platform/engine/log.h"

namespace spine {

// A negative or NaN duration becomes 0, which keeps the bounds AddEvent passes to std::clamp in
// order.
Animation::Animation(std::string name, float duration)
    : name_(std::move(name)), duration_(duration > 0 ? duration : 0) {}

Animation& Animation::AddEvent(float time, std::string name, int intValue, float floatValue,
                               std::string stringValue) {
    time = std::clamp(time, 0.0f, duration_);
    EventKey key{time, std::move(name), intValue, floatValue, std::move(stringValue)};
    // After every event at the same time or earlier: equal times keep their order of addition.
    auto at = std::upper_bound(events_.begin(), events_.end(), time,
                               [](float t, const EventKey& k) { return t < k.Time; });
    // With events at 0.5 and 1.0, a new one at 0.5 goes to index 1, after its equal and before
    // 1.0.
    events_.insert(at, std::move(key));
    return *this;
}

Skin& Skin::SetAttachment(std::string slotName, std::string attachmentName) {
    for (auto& a : attachments_)
        if (a.first == slotName) {
            a.second = std::move(attachmentName);
            return *this;
        }
    attachments_.emplace_back(std::move(slotName), std::move(attachmentName));
    return *this;
}

const std::string* Skin::GetAttachment(std::string_view slotName) const {
    for (auto& a : attachments_)
        if (a.first == slotName) return &a.second;
    return nullptr;
}

// Replacing assigns into the stored object, so references given out earlier stay valid but see the
// new duration and an empty event list.
Animation& SkeletonData::AddAnimation(std::string name, float duration) {
    for (auto& a : animations_)
        if (a->Name() == name) {
            *a = Animation(std::move(name), duration);
            return *a;
        }
    animations_.push_back(std::make_unique<Animation>(std::move(name), duration));
    return *animations_.back();
}

void SkeletonData::AddBone(std::string name, engine::Vector2 position, std::string_view parent,
                           float rotation) {
    int parentIndex = -1;
    if (!parent.empty()) {
        // The lookup runs before the new bone is appended, so a parent's index is always lower
        // than its child's.
        if (const BoneData* p = FindBone(parent)) {
            parentIndex = p->Index;
        } else {
            engine::Debug::LogError("Parent bone not found: " + std::string(parent));
        }
    }
    BoneData b;
    b.Index = static_cast<int>(bones_.size());
    b.Name = std::move(name);
    b.Parent = parentIndex;
    b.X = position.x;
    b.Y = position.y;
    b.Rotation = rotation;
    bones_.push_back(std::move(b));
}

void SkeletonData::AddSlot(std::string name, std::string_view bone, std::string attachmentName) {
    int boneIndex = 0;
    if (const BoneData* b = FindBone(bone)) {
        boneIndex = b->Index;
    } else {
        engine::Debug::LogError("Bone not found: " + std::string(bone));
        if (bones_.empty()) return;  // nothing to hang it on
    }
    SlotData s;
    s.Index = static_cast<int>(slots_.size());
    s.Name = std::move(name);
    s.Bone = boneIndex;
    s.AttachmentName = std::move(attachmentName);
    slots_.push_back(std::move(s));
}

// An existing skin comes back with its attachments intact, unlike an animation, which starts over.
Skin& SkeletonData::AddSkin(std::string name) {
    for (auto& s : skins_)
        if (s->Name() == name) return *s;
    skins_.push_back(std::make_unique<Skin>(std::move(name)));
    return *skins_.back();
}

// The pair is directional: a mix from idle to step_1 says nothing about step_1 to idle.
void SkeletonData::SetMix(std::string from, std::string to, float duration) {
    for (auto& m : mixes_)
        if (m.from == from && m.to == to) {
            m.duration = duration;
            return;
        }
    mixes_.push_back({std::move(from), std::move(to), duration});
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (auto& a : animations_)
        if (a->Name() == name) return a.get();
    return nullptr;
}

// Gives the first match when names repeat. The pointer leads into the vector, so a later AddBone
// can invalidate it.
const BoneData* SkeletonData::FindBone(std::string_view name) const {
    for (auto& b : bones_)
        if (b.Name == name) return &b;
    return nullptr;
}

const SlotData* SkeletonData::FindSlot(std::string_view name) const {
    for (auto& s : slots_)
        if (s.Name == name) return &s;
    return nullptr;
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    for (auto& s : skins_)
        if (s->Name() == name) return s.get();
    return nullptr;
}

float SkeletonData::GetMix(std::string_view from, std::string_view to) const {
    for (auto& m : mixes_)
        if (m.from == from && m.to == to) return m.duration;
    return DefaultMix;
}

}  // namespace spine

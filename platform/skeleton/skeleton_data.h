#pragma once
// Skeleton data: what an animator exports for one character and content builds in C++.
//
//   auto data = std::make_shared<spine::SkeletonData>("tom");
//   data->AddBone("root", {0, 0});
//   data->AddBone("head", {0, 2.5f}, "root");
//   data->AddSlot("body", "root", "body");
//   data->AddSkin("blue").SetAttachment("body", "body_blue");
//   data->AddAnimation("idle", 2.0f);
//   data->AddAnimation("step_1", 1.5f).AddEvent(0.5f, "sound").AddEvent(1.0f, "end");
//   data->SetMix("idle", "step_1", 0.2f);
//
// Nothing is drawn, so an animation is its name, its duration and its timed named events; bones
// keep their setup placement (no timeline moves them). Components share one data through
// SkeletonDataAsset; the data must not be changed once skeletons use it.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/math.h"

namespace spine {

// An event placed on an animation's timeline, with the values the animator gave it.
struct EventKey {
    float Time = 0;
    std::string Name;
    int Int = 0;
    float Float = 0;
    std::string String;
};

// An event as it fires: its name, the animation time it sits at, and its values.
struct Event {
    std::string Name;
    float Time = 0;
    int Int = 0;
    float Float = 0;
    std::string String;
};

class Animation {
public:
    Animation(std::string name, float duration);

    const std::string& Name() const { return name_; }
    float Duration() const { return duration_; }
    // In time order; events at the same time keep the order they were added in.
    const std::vector<EventKey>& Events() const { return events_; }

    // Adds an event; its time is clamped into [0, Duration]. Returns this animation for chaining.
    Animation& AddEvent(float time, std::string name, int intValue = 0, float floatValue = 0,
                        std::string stringValue = {});

private:
    std::string name_;
    float duration_;
    std::vector<EventKey> events_;
};

struct BoneData {
    int Index = 0;
    std::string Name;
    int Parent = -1;  // index of the parent bone, -1 for a root
    float X = 0, Y = 0;
    float Rotation = 0;  // degrees
};

struct SlotData {
    int Index = 0;
    std::string Name;
    int Bone = 0;
    std::string AttachmentName;  // shown in the setup pose (empty: nothing)
};

// A skin names, per slot, the attachment it shows in place of the slot's setup attachment.
class Skin {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    Skin& SetAttachment(std::string slotName, std::string attachmentName);
    // The skin's attachment for a slot, or nullptr when the skin has none for it.
    const std::string* GetAttachment(std::string_view slotName) const;

private:
    std::string name_;
    std::vector<std::pair<std::string, std::string>> attachments_;
};

class SkeletonData {
public:
    explicit SkeletonData(std::string name = "skeleton") : name_(std::move(name)) {}
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;

    const std::string& Name() const { return name_; }

    // ---- Authoring (content) ----
    // A second animation with the same name replaces the first.
    Animation& AddAnimation(std::string name, float duration);
    // A parent must be added before its children; an unknown parent logs an error and the bone
    // becomes a root.
    void AddBone(std::string name, engine::Vector2 position = {}, std::string_view parent = {},
                 float rotation = 0);
    // An unknown bone logs an error and the slot hangs on the first bone (with no bone at all,
    // the slot is not added).
    void AddSlot(std::string name, std::string_view bone, std::string attachmentName = {});
    Skin& AddSkin(std::string name);
    // Mix duration used when `to` replaces `from` on a track (otherwise DefaultMix).
    void SetMix(std::string from, std::string to, float duration);
    float DefaultMix = 0;

    // ---- Lookups ----
    const Animation* FindAnimation(std::string_view name) const;
    const BoneData* FindBone(std::string_view name) const;
    const SlotData* FindSlot(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    float GetMix(std::string_view from, std::string_view to) const;

    const std::vector<std::unique_ptr<Animation>>& Animations() const { return animations_; }
    const std::vector<BoneData>& Bones() const { return bones_; }
    const std::vector<SlotData>& Slots() const { return slots_; }
    const std::vector<std::unique_ptr<Skin>>& Skins() const { return skins_; }

private:
    struct Mix {
        std::string from, to;
        float duration;
    };
    std::string name_;
    std::vector<std::unique_ptr<Animation>> animations_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<std::unique_ptr<Skin>> skins_;
    std::vector<Mix> mixes_;
};

// How components hold skeleton data: shared, read-only once in use.
using SkeletonDataAsset = std::shared_ptr<const SkeletonData>;

}  // namespace spine

#pragma once
// A little world with one monster skeleton, and a journal of what its animation state reports.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_data.h"

namespace skeleton_test {

constexpr float kDt = 1.0f / 60.0f;

// "idle": 1 s, looping pose with events "blink" at 0.25 and "breath" at 1.0 (the loop's end).
// "step_1": 1 s, events "sound" at 0.5 and "end" at 1.0.
// "step_2": 0.5 s, events "c" 0.4, "a" 0.1, "b" 0.25 (added out of order).
// "short": 0.1 s, no events.
inline std::shared_ptr<spine::SkeletonData> MakeMonsterData() {
    auto data = std::make_shared<spine::SkeletonData>("monster");
    data->AddBone("root", {0, 0});
    data->AddBone("head", {0, 2}, "root");
    data->AddBone("hat", {1, 0}, "head", 90);
    data->AddSlot("body", "root", "body");
    data->AddSlot("face", "head", "face");
    data->AddSkin("blue").SetAttachment("body", "body_blue");
    data->AddAnimation("idle", 1.0f).AddEvent(0.25f, "blink").AddEvent(1.0f, "breath");
    data->AddAnimation("step_1", 1.0f).AddEvent(0.5f, "sound").AddEvent(1.0f, "end");
    data->AddAnimation("step_2", 0.5f).AddEvent(0.4f, "c").AddEvent(0.1f, "a").AddEvent(0.25f, "b");
    data->AddAnimation("short", 0.1f);
    return data;
}

// Records every notification of a state (or of one entry) as "<kind> <animation>[ <event>]".
struct Journal {
    std::vector<std::string> lines;

    void Listen(spine::AnimationState& s) {
        s.Start += [this](spine::TrackEntry& e) { Add("start", e); };
        s.Interrupt += [this](spine::TrackEntry& e) { Add("interrupt", e); };
        s.End += [this](spine::TrackEntry& e) { Add("end", e); };
        s.Dispose += [this](spine::TrackEntry& e) { Add("dispose", e); };
        s.Complete += [this](spine::TrackEntry& e) { Add("complete", e); };
        s.Event += [this](spine::TrackEntry& e, const spine::Event& ev) { Add("event", e, ev.Name); };
    }
    // Completions and events only.
    void ListenReports(spine::AnimationState& s) {
        s.Complete += [this](spine::TrackEntry& e) { Add("complete", e); };
        s.Event += [this](spine::TrackEntry& e, const spine::Event& ev) { Add("event", e, ev.Name); };
    }
    void Add(const char* kind, spine::TrackEntry& e, const std::string& extra = {}) {
        std::string line = std::string(kind) + " " + e.Animation().Name();
        if (!extra.empty()) line += " " + extra;
        lines.push_back(line);
    }
    std::vector<std::string> Take() {
        auto out = std::move(lines);
        lines.clear();
        return out;
    }
};

class SkeletonWorld : public ::testing::Test {
protected:
    void SetUp() override {
        monsterObject = engine::GameObject::Create(world, "Monster");
        monster = monsterObject->AddComponent<spine::SkeletonAnimation>();
        monster->skeletonDataAsset = data;
    }
    spine::AnimationState& State() { return monster->AnimationState(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kDt);
    }

    engine::LogCapture log;
    engine::World world;
    std::shared_ptr<spine::SkeletonData> data = MakeMonsterData();
    engine::GameObject* monsterObject = nullptr;
    spine::SkeletonAnimation* monster = nullptr;
};

}  // namespace skeleton_test

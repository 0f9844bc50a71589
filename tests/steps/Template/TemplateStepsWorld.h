#pragma once
// A live level for the step templates' tests (the road world's level: controller, monster, item
// bar with two buttons), with the monster's skeleton data, tools and targets made as content makes
// them, and the player's drops and holds through the simulated pointer.
//
// The monster's animations: "idle" 2 s; "merge" 1 s (event "sound" at 0.2); "merge_end" 1 s
// (event "end" at 0.5); "wait" 0.5 s; "final" 2 s; "spot_a", "spot_b", "spot_c" 0.5 s each
// (event "hit" at 0.25); "happy" 1 s.
#include <memory>
#include <string>

#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/sorting_group.h"
#include "platform/skeleton/skeleton_data.h"
#include "src/steps/Common/DragHandler.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Common/HoldObject.h"
#include "tests/steps/RoadTestWorld.h"

namespace template_test {

inline spine::SkeletonDataAsset MonsterData() {
    auto d = std::make_shared<spine::SkeletonData>("template_monster");
    d->AddBone("root");
    d->AddAnimation("idle", 2.0f);
    d->AddAnimation("merge", 1.0f).AddEvent(0.2f, "sound");
    d->AddAnimation("merge_end", 1.0f).AddEvent(0.5f, "end");
    d->AddAnimation("wait", 0.5f);
    d->AddAnimation("final", 2.0f);
    for (const char* spot : {"spot_a", "spot_b", "spot_c"}) d->AddAnimation(spot, 0.5f).AddEvent(0.25f, "hit");
    d->AddAnimation("happy", 1.0f);
    return d;
}

class TemplateStepsWorld : public road_test::RoadTestWorld {
protected:
    void SetUp() override {
        RoadTestWorld::SetUp();
        level = BuildLevel("Level", 2, false);
        monster = level.controller->_monsterSpine.get();
        monster->skeletonDataAsset = MonsterData();
        monster->startingAnimation = "idle";
        monster->startingLoop = true;
    }

    // A tool as content builds it, switched off, at `home`: a drag collider, a kinematic body, a
    // sorting group and a small hit point 0.5 above its pivot.
    Pelmora::DraggableItem* Tool(const std::string& name, engine::Vector3 home) {
        engine::GameObject* go = engine::GameObject::Create(world, name, &level.root->transform());
        go->transform().set_position(home);
        go->SetActive(false);  // before its components, or switching them on would slide it in
        go->AddComponent<engine::BoxCollider2D>()->size = {1.2f, 1.2f};
        go->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
        go->AddComponent<engine::SortingGroup>()->sortingOrder = 5;
        go->AddComponent<Pelmora::DragHandler>();
        auto* item = go->AddComponent<Pelmora::DraggableItem>();
        engine::GameObject* tip = engine::GameObject::Create(world, "Tip", &go->transform());
        tip->transform().set_localPosition({0, 0.5f, 0});
        auto* hit = tip->AddComponent<engine::BoxCollider2D>();
        hit->size = {0.3f, 0.3f};
        hit->isTrigger = true;
        item->_hitPoint = hit;
        return item;
    }
    // A trigger area of the monster.
    engine::BoxCollider2D* Target(const std::string& name, engine::Vector2 at, engine::Vector2 size = {1, 1}) {
        engine::GameObject* go = engine::GameObject::Create(world, name, &level.monster->transform());
        go->transform().set_position({at.x, at.y, 0});
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->size = size;
        box->isTrigger = true;
        return box;
    }
    engine::GameObject* Hint(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(world, name, &level.root->transform());
        go->SetActive(false);
        return go;
    }
    Pelmora::HoldObject* HoldDetector() {
        engine::GameObject* go = engine::GameObject::Create(world, "Hold", &level.root->transform());
        auto* hold = go->AddComponent<Pelmora::HoldObject>();
        go->SetActive(false);
        return hold;
    }

    // Init and StartLevel, as the loader does; the bar then slides in for 0.5 s.
    void StartLevel() {
        level.controller->Init("Tom");
        level.controller->StartLevel();
    }
    // Taps bar button i once the bar takes taps.
    void TapItem(int i) {
        ASSERT_TRUE(world.StepUntil([&] { return level.bar->IsInputOn(); }, 5));
        TapButton(*level.buttons[static_cast<size_t>(i)]);
    }
    // Waits until the tool is ready to be picked up (arrived, draggable).
    void WaitForTool(Pelmora::DraggableItem& tool) {
        ASSERT_TRUE(world.StepUntil(
            [&] {
                return tool.gameObject().activeInHierarchy() && tool.dragHandler()->enabled() &&
                       !engine::Tween::IsTweening(tool.gameObject());
            },
            5));
    }
    // Drags the tool so that its tip ends on the point, and drops it there.
    void Drop(Pelmora::DraggableItem& tool, engine::Vector2 at) {
        WaitForTool(tool);
        engine::Vector3 tip = tool.HitPointPos() - tool.transform().position();
        gestures.DragObject(tool.gameObject(), {at.x - tip.x, at.y - tip.y}, 10);
    }
    void Drop(Pelmora::DraggableItem& tool, const engine::Collider2D& target) {
        engine::Vector3 p = target.transform().position();
        Drop(tool, engine::Vector2{p.x, p.y});
    }
    // A hold of exactly `frames` frames of skeleton time: the press frame counts, the release
    // frame does not (the release is heard before the skeletons advance).
    void HoldFrames(int frames) {
        gestures.Press(kHoldPoint);
        Frames(frames - 1);
        gestures.Release();
    }

    spine::TrackEntryPtr Track(int i) const { return monster->AnimationState().GetCurrent(i); }
    std::string TrackName(int i) const {
        spine::TrackEntryPtr e = Track(i);
        return e ? e->Animation().Name() : "";
    }
    int Plays(ESound s) const {
        int n = 0;
        for (const auto& p : audio.plays) n += p.sound == s;
        return n;
    }
    int Stops(ESound s) const {
        int n = 0;
        for (ESound x : audio.stops) n += x == s;
        return n;
    }
    // Whether a step after the template has started (the template completed).
    bool NextStarted() const {
        for (const std::string& line : journal)
            if (line == "next start") return true;
        return false;
    }

    static constexpr engine::Vector2 kHoldPoint{-3, -3};
    road_test::LevelParts level;
    spine::SkeletonAnimation* monster = nullptr;
};

}  // namespace template_test

#pragma once
// A world for the step templates' tests: the services of a level (RoadTestWorld), the advertising
// facade in test mode (a rewarded advertisement rewards at once) unless a test turns it off, and a
// level built with the authoring kit, instantiated and started as the level loader would.
//
//     Pelmora::PlayAnimationStep* step = kit().Step<Pelmora::PlayAnimationStep>("Wave");
//     step->_animationName = "wave";
//     Play();                                   // instantiate, Init, StartLevel
//     auto* live = Live<Pelmora::PlayAnimationStep>("Steps/Wave");
//
// Tests set fields on the template's components (what the editor holds); after Play() they reach
// the live copies by path. The kit's own checks are not the subject here: Play() clears the log.
#include <memory>
#include <string>

#include "content/kit/LevelKit.h"
#include "platform/engine/log.h"
#include "platform/skeleton/skeleton_data.h"
#include "src/services/Ads/AdsManager.h"
#include "src/shell/Events/StepCompleteEvent.h"
#include "tests/steps/RoadTestWorld.h"

namespace template_test {

class TemplateWorld : public road_test::RoadTestWorld {
protected:
    void SetUp() override {
        RoadTestWorld::SetUp();
        ads = engine::GameObject::Create(world, "Ads")->AddComponent<AdsManager>();
        ads->_testMode = true;
        bus->AddListener<Pelmora::StepCompleteEvent>(
            engine::Action<Pelmora::StepCompleteEvent>([this](Pelmora::StepCompleteEvent) { ++stepEvents; }));
    }

    // The monster's skeleton data: "idle" (2 s) and whatever a test adds before Play().
    std::shared_ptr<spine::SkeletonData> data = [] {
        auto d = std::make_shared<spine::SkeletonData>("template_monster");
        d->AddAnimation("idle", 2.0f);
        return d;
    }();

    content::LevelKit& kit() {
        if (!kit_) {
            kit_ = std::make_unique<content::LevelKit>(world, "Tpl");
            kit_->Monster(data, {0, 2, 0});
        }
        return *kit_;
    }

    // Instantiates the level, initialises and starts it.
    Pelmora::LevelController* Play() {
        engine::GameObject* root = kit().Finish();
        level = engine::Instantiate(*root);
        engine::LogSink::Clear();
        auto* controller = level->GetComponent<Pelmora::LevelController>();
        controller->Init("Tpl");
        controller->StartLevel();
        return controller;
    }

    engine::GameObject* Live(const std::string& path) const {
        engine::Transform* t = level ? level->transform().Find(path) : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return t ? &t->gameObject() : nullptr;
    }
    template <class T>
    T* Live(const std::string& path) const {
        engine::GameObject* go = Live(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    spine::SkeletonAnimation* monster() const { return Live<spine::SkeletonAnimation>("Monster"); }
    // The animation on track 0 of the monster now ("" when none).
    std::string Track0() const {
        spine::TrackEntryPtr e = monster() ? monster()->AnimationState().GetCurrent(0) : nullptr;
        return e ? e->Animation().Name() : "";
    }

    // Taps a UI object of the level (2 frames).
    void TapUI(const std::string& path) { gestures.TapUI(*Live(path)); }
    // Taps bar button i once the bar is in and takes taps.
    void TapItem(int i) {
        gestures.WaitUntil([&] { return level->GetComponentInChildren<Pelmora::LevelItemBar>(true)->IsInputOn(); }, 5);
        TapUI("Canvas/ItemBar/Item" + std::to_string(i));
    }
    // Drags the tool so that its hit point ends on `to` (a world point), and releases.
    void DropToolAt(const std::string& toolPath, engine::Vector2 to) {
        auto* item = Live<Pelmora::DraggableItem>(toolPath);
        const engine::Vector2 tip = item->HitPointPos().xy() - item->transform().position().xy();
        gestures.DragObject(item->gameObject(), to - tip, 10);
    }

    AdsManager* ads = nullptr;
    engine::GameObject* level = nullptr;
    int stepEvents = 0;

private:
    std::unique_ptr<content::LevelKit> kit_;
};

}  // namespace template_test

#pragma once
// A small world for the scratching tests: the handler world (main camera, gestures, recording
// audio), an event bus that counts StepCompleteEvent, a monster with "scrub" and "idle", a sponge
// tool at (0, -3) whose tip sits 0.4 above its pivot, and scratch layers made on demand.
#include <string>

#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scratch/scratch_card.h"
#include "platform/skeleton/skeleton_animation.h"
#include "src/framework/EventBus/EventBus.h"
#include "src/shell/Events/StepCompleteEvent.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Scratch/ScratchHandler.h"
#include "src/steps/Scratch/ScratchingStep.h"
#include "tests/steps/StepsTestWorld.h"

namespace steps_test {

class ScratchWorld : public StepsTestWorld {
protected:
    void SetUp() override {
        StepsTestWorld::SetUp();
        engine::GameObject* services = engine::GameObject::Create(world, "Services");
        bus = services->AddComponent<EventBus>();
        ServiceLocator::Register<IEventBus>(bus);
        bus->AddListener<Pelmora::StepCompleteEvent>(
            engine::Action<Pelmora::StepCompleteEvent>([this](Pelmora::StepCompleteEvent) {
                ++completions;
                completionFrames.push_back(world.frameCount());
            }));

        auto data = std::make_shared<spine::SkeletonData>("monster");
        data->AddBone("root");
        data->AddAnimation("idle", 2.0f);
        data->AddAnimation("scrub", 1.0f).AddEvent(0.5f, "rub");
        engine::GameObject* monsterGo = engine::GameObject::Create(world, "Monster");
        monsterGo->transform().set_position({0, 3, 0});
        monster = monsterGo->AddComponent<spine::SkeletonAnimation>();
        monster->skeletonDataAsset = spine::SkeletonDataAsset(data);

        engine::GameObject* toolGo = engine::GameObject::Create(world, "Sponge");
        toolGo->transform().set_position(kHome);
        toolGo->SetActive(false);
        toolGo->AddComponent<engine::BoxCollider2D>();
        toolGo->AddComponent<engine::SortingGroup>()->sortingOrder = 3;
        toolGo->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
        toolGo->AddComponent<Pelmora::DragHandler>();
        tool = toolGo->AddComponent<Pelmora::DraggableItem>();
        engine::GameObject* tip = engine::GameObject::Create(world, "Tip", &toolGo->transform());
        tip->transform().set_localPosition({0, 0.4f, 0});
        auto* hit = tip->AddComponent<engine::BoxCollider2D>();
        hit->size = {0.2f, 0.2f};
        hit->isTrigger = true;
        tool->_hitPoint = hit;
        tool->OnDisappearComplete += [this](Pelmora::DraggableItem&) { ++disappeared; };
    }
    void TearDown() override {
        ServiceLocator::Unregister<IEventBus>();
        StepsTestWorld::TearDown();
    }

    // A 1.5 x 1.5 layer at a world point, as content builds one.
    Pelmora::ScratchHandler* Layer(const std::string& name, engine::Vector2 at,
                                   scratch::ScratchMode mode = scratch::ScratchMode::Erase) {
        engine::GameObject* go = engine::GameObject::Create(world, name);
        go->transform().set_position({at.x, at.y, 0});
        go->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite(name, {1.5f, 1.5f});
        go->AddComponent<scratch::ScratchCard>();
        auto* handler = go->AddComponent<Pelmora::ScratchHandler>();
        handler->_scratchMode = mode;
        return handler;
    }

    // A step with these layers, on its own object, initialised as the level controller would.
    Pelmora::ScratchingStep* Step(std::vector<Pelmora::ScratchHandler*> layers, const std::string& name = "Step") {
        auto* step = engine::GameObject::Create(world, name)->AddComponent<Pelmora::ScratchingStep>();
        step->_isShowItemBarWhenStart = false;  // no bar: the tool comes at the start
        step->_draggableItem = tool;
        step->_scratchingAnimation = "scrub";
        step->_idleAnimation = "idle";
        for (auto* l : layers) step->_scratchHandlers.emplace_back(l);
        step->Init(monster, nullptr);
        return step;
    }

    engine::Vector3 toolPos() const { return tool->transform().position(); }
    std::string MonsterAnimation() const {
        auto entry = monster->AnimationState().GetCurrent(0);
        return entry ? entry->Animation().Name() + (entry->Loop() ? " (loop)" : "") : "";
    }

    // Picks the tool up where it stands.
    void PickUp() { gestures.Press(engine::Gestures::PointOf(tool->gameObject())); }
    // While held, sweeps the tool's tip over the layer row by row until it is clean (at most four
    // passes); whether it became clean.
    bool RubClean(Pelmora::ScratchHandler& layer) {
        const engine::Bounds b = layer.GetComponent<engine::SpriteRenderer>()->bounds();
        for (int pass = 0; pass < 4 && !layer.IsClean(); ++pass)
            for (float y = b.min().y; y <= b.max().y + 1e-3f && !layer.IsClean(); y += 0.25f) {
                MoveTipTo({b.min().x - 0.3f, y}, 3);
                MoveTipTo({b.max().x + 0.3f, y}, 10);
            }
        return layer.IsClean();
    }
    // Moves the pointer so that the tool's tip ends at a world point.
    void MoveTipTo(engine::Vector2 tipAt, int frames) {
        const engine::Vector3 offset = tool->HitPointPos() - toolPos();
        gestures.MoveTo({tipAt.x - offset.x, tipAt.y - offset.y}, frames);
    }
    void Drop() { gestures.Release(); }
    // Lets the tool come back to where it waits.
    void WaitHome() { ASSERT_TRUE(gestures.WaitUntil([this] { return toolPos() == kHome; }, 3)); }

    static constexpr engine::Vector3 kHome{0, -3, 0};

    EventBus* bus = nullptr;
    spine::SkeletonAnimation* monster = nullptr;
    Pelmora::DraggableItem* tool = nullptr;
    int completions = 0;
    std::vector<int64_t> completionFrames;
    int disappeared = 0;
};

}  // namespace steps_test

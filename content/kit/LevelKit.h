#pragma once
// LevelKit: builds a level's stored template the way the editor's hierarchy reads, so that a level
// builder is a short list of what the level holds, in the order it is played.
//
//     LevelKit kit(world, "Tom");                         // root "TomLevel" with its LevelController
//     kit.Monster(SkeletonData(), {0, 2});                // "Monster", looping "idle"
//     kit.Target(names::kMouth, {0, 2.5f});               // "Monster/Mouth", a trigger box
//     auto* brush = kit.Tool(names::kBrush, {3, -6});     // "Tools/Brush", inactive, ready to drag
//     auto* step = kit.Step<Pelmora::DragThenAnimateStep>("Brush");   // "Steps/Brush"
//     step->_isPlayIntro = true;
//     step->_itemIndex = 0;
//     step->_draggableItem = brush;
//     step->_target = kit.Find<engine::Collider2D>(names::kMouth);
//     return kit.Finish();
//
// What the kit makes (paths under the level's root):
//   Monster                  the monster's skeleton (Monster); the level controller's _monsterSpine
//   Canvas                   the level canvas (screen overlay, 1080x1920 reference, raycaster)
//   Canvas/Background        stretched, no raycast target (otherwise every press is "over the UI")
//   Canvas/ItemBar           the item bar (canvas group, hidden until a step shows it) with
//   Canvas/ItemBar/Item<i>   one button per item index that a step names, made by Finish
//   Canvas/ItemBar/Hand      the pointing hand
//   Canvas/AdPanel           the ad panel (AdPanel()), with "Watch" and "Decline"
//   Steps/<name>             one object per step, siblings, in the controller's list in call order
// and, when asked: tools, targets, hints, trays and plain objects at any path (missing parents
// are made as plain objects, as UI objects under the canvas), the ad panel and the success
// particles. Positions are world positions.
//
// Finish() fills in the bar's buttons (button i belongs to the first step whose _itemIndex is i;
// its _stepIndex is that step's number unless the builder set it through BarButton(i)), then
// checks what a machine can check of a level, reporting each problem as one error line
//   "Level '<id>': <problem>"
// and in Problems():
//   - the level has steps, and the first plays the bar's intro (_isPlayIntro);
//   - the canvas's Background is no raycast target;
//   - every tool (DraggableItem in the level) starts inactive (its object, or a tray it sits on
//     that its step switches on) with a 2D collider, a DragHandler, a sorting group and a
//     hit-point collider on a child;
//   - the steps are siblings (switching one off never switches off another);
//   - every ad-gated step has an ad panel, and every answer a step reads (StepReferences) comes
//     from an earlier ad-gated step;
//   - every animation a step names exists in the skeleton data of the skeleton that plays it.
// A path that is missing when looked up, or made twice, is a problem too. Finish returns the root
// whatever it found: the level is built as written.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/physics2d/collider2d.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_data.h"
#include "src/steps/Bases/LevelController.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DragHandler.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Common/LevelAdsPanel.h"
#include "src/steps/ItemBar/LevelItemBar.h"
#include "src/steps/ItemBar/SelectItemButton.h"

namespace engine {
class UIParticle;
}

namespace content {

class LevelKit {
public:
    // The level's stored template, "<levelId>Level", with its LevelController, canvas, Background,
    // item bar and "Steps".
    LevelKit(engine::World& world, std::string levelId, float cameraSize = 10);
    LevelKit(const LevelKit&) = delete;
    LevelKit& operator=(const LevelKit&) = delete;

    // ---- The monster and what the player aims at ----
    // "Monster" at `position`, looping `idle` from the start.
    spine::SkeletonAnimation* Monster(spine::SkeletonDataAsset data, engine::Vector3 position = {},
                                      const std::string& idle = "idle");
    // A trigger box that tools are dropped on, at `path` (a child of the monster, usually).
    engine::BoxCollider2D* Target(const std::string& path, engine::Vector3 position, engine::Vector2 size = {1.5f, 1.5f});

    // ---- Tools ----
    struct ToolShape {
        engine::Vector2 size{1.2f, 1.2f};     // the drag collider
        engine::Vector2 tip{0, 0.5f};         // the hit point, from the tool's pivot
        engine::Vector2 tipSize{0.3f, 0.3f};  // the hit-point collider
        int sortingOrder = 5;
    };
    // An inactive tool at `path`: a box collider, a kinematic body (a press on the tip picks up the
    // tool), a sorting group, the drag handler and the item, and the hit point "Tip" on a child.
    // Level scripts that derive their own item or handler name them.
    template <class Item = Pelmora::DraggableItem, class Handler = Pelmora::DragHandler>
    Item* Tool(const std::string& path, engine::Vector3 position, ToolShape shape = {}) {
        engine::GameObject* go = ToolObject(path, position, shape);
        if (!go) return nullptr;
        go->AddComponent<Handler>();
        Item* item = go->AddComponent<Item>();
        FinishTool(*go, *item, shape);
        return item;
    }

    // ---- Other objects ----
    // A plain object at `path` (active unless told), at `position`.
    engine::GameObject* Object(const std::string& path, engine::Vector3 position = {}, bool active = true);
    // A hint shown by its step: inactive, with a sprite; add its tutorial hand to it.
    engine::GameObject* Hint(const std::string& path, engine::Vector3 position);
    // A tray or holder that tools and props sit on: an active object with a sprite.
    engine::GameObject* Tray(const std::string& path, engine::Vector3 position);

    // ---- The canvas ----
    engine::GameObject* Canvas() const { return _canvas; }
    Pelmora::LevelItemBar* ItemBar() const { return _bar; }
    // Bar button `itemIndex` (made now, with the buttons before it, if Finish would make it later).
    Pelmora::SelectItemButton* BarButton(int itemIndex);
    // The success particles of a SuccessStepFxStep, "Canvas/SuccessFx" (one per level).
    engine::UIParticle* SuccessFx();
    // The level's ad panel, "Canvas/AdPanel" (one per level), hidden until an ad-gated step shows
    // it, with its buttons "Watch" and "Decline" (the close button). Set it on every ad-gated step.
    Pelmora::LevelAdsPanel* AdPanel();

    // ---- Steps ----
    // A step on its own object "Steps/<name>" (the type's name when none is given; a repeated name
    // gets a number), appended to the controller's list.
    template <class T>
    T* Step(std::string name = {}) {
        static_assert(std::is_base_of_v<Pelmora::StepController, T>);
        engine::GameObject* go = StepObject(name.empty() ? engine::TypeShortName<T>() : std::move(name));
        T* step = go->AddComponent<T>();
        _controller->_steps.push_back(engine::Ref<Pelmora::StepController>(step));
        return step;
    }

    // ---- Looking up ----
    // The object at a path under the root (inactive ones included); a missing one is a problem.
    engine::GameObject* Find(const std::string& path);
    template <class T>
    T* Find(const std::string& path) {
        engine::GameObject* go = Find(path);
        if (!go) return nullptr;
        T* c = go->GetComponent<T>();
        if (!c) Problem("'" + path + "' has no " + engine::TypeShortName<T>());
        return c;
    }
    // The path of an object under the root ("Tools/Brush").
    std::string PathOf(const engine::GameObject& go) const;

    // ---- Done ----
    engine::GameObject* Finish();
    const std::vector<std::string>& Problems() const { return _problems; }

    engine::World& world() const { return _world; }
    const std::string& levelId() const { return _levelId; }
    engine::GameObject* root() const { return _root; }
    Pelmora::LevelController* controller() const { return _controller; }
    spine::SkeletonAnimation* monster() const { return _monster; }

    // Layout of the item bar, in canvas units.
    static constexpr float kButtonSize = 180;
    static constexpr float kButtonSpacing = 200;
    static constexpr float kBarTop = -400;

private:
    engine::GameObject* ToolObject(const std::string& path, engine::Vector3 position, const ToolShape& shape);
    void FinishTool(engine::GameObject& go, Pelmora::DraggableItem& item, const ToolShape& shape);
    engine::GameObject* StepObject(std::string name);
    // Makes the object at a path that must not exist yet (its missing parents too).
    engine::GameObject* MakeNew(const std::string& path);
    // The object at a path, made with its missing parents when absent.
    engine::GameObject* Ensure(const std::string& path);
    engine::GameObject* MakeChild(engine::GameObject& parent, const std::string& name);
    void LayoutBar();
    void MakeButtons();
    void Check();
    void Problem(const std::string& text);

    engine::World& _world;
    std::string _levelId;
    engine::GameObject* _root = nullptr;
    Pelmora::LevelController* _controller = nullptr;
    spine::SkeletonAnimation* _monster = nullptr;
    engine::GameObject* _canvas = nullptr;
    engine::GameObject* _background = nullptr;
    Pelmora::LevelItemBar* _bar = nullptr;
    engine::GameObject* _steps = nullptr;
    std::vector<std::string> _problems;
    bool _finished = false;
};

}  // namespace content

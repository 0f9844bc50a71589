#pragma once
// A small level built for the end-to-end suite and the road benchmark, with the shipped templates
// of the step engine and one drag step of its own:
//   step 0  DropOnTargetStep  plays the bar's intro; button 0 arms the brush; dropping it on the
//                             monster's mouth plays "happy" and completes the step
//   step 1  HandleObjectsStep switches the sparkles on, completes 1 s later
//   step 2  DropOnTargetStep  button 1 (step index 2: asks for an interstitial) arms the sponge
//   step 3  SuccessStepFxStep success particles and SFX_Success_Step, completes 2 s later
// The monster sits at world (0, 2); the tools wait at (3, -6) and (-3, -6); the bar hangs at the top
// of the level's canvas; the background is no raycast target.
#include <memory>
#include <string>

#include "content/levels/LevelTable.h"
#include "content/playthrough/Playthrough.h"
#include "platform/engine/event.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/sorting_group.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_particle.h"
#include "src/shell/Utility/SpineHelper.h"
#include "src/steps/Bases/HandleObjectsStep.h"
#include "src/steps/Bases/LevelController.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Bases/SuccessStepFxStep.h"
#include "src/steps/Common/DragHandler.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/ItemBar/LevelItemBar.h"
#include "src/steps/ItemBar/SelectItemButton.h"

namespace roadtest {

// A tool step: the bar tap switches the tool on; a drop whose tip touches the target plays the
// monster's "happy", switches the tool off and completes the step.
class DropOnTargetStep : public Pelmora::StepController {
public:
    DropOnTargetStep() = default;
    DropOnTargetStep(const DropOnTargetStep& o)
        : Pelmora::StepController(o), _tool(o._tool), _target(o._target), _successAnimation(o._successAnimation) {}

    engine::Ref<Pelmora::DraggableItem> _tool;
    engine::Ref<engine::Collider2D> _target;
    std::string _successAnimation = "happy";

    int itemBarClicks = 0;  // what a peer can count: the taps this step heard

protected:
    void HandleItemBarClicked() override {
        ++itemBarClicks;
        Pelmora::DraggableItem* tool = _tool.get();
        if (!tool) return;
        tool->OnDrop.Add(engine::Action<Pelmora::DraggableItem&>::Bind(this, &DropOnTargetStep::OnDrop));
        tool->gameObject().SetActive(true);
    }

private:
    void OnDrop(Pelmora::DraggableItem& item) {
        if (!item.IsTouching(_target.get())) return;
        item.OnDrop.Remove(engine::Action<Pelmora::DraggableItem&>::Bind(this, &DropOnTargetStep::OnDrop));
        item.gameObject().SetActive(false);
        SpineHelper::SetAnimation(_monsterSpine.get(), _successAnimation, false);
        CompleteStep();
    }
};

inline const std::string kLevelId = "RoadTest";

inline spine::SkeletonDataAsset MonsterData() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("roadtest_monster");
        d->AddBone("root");
        d->AddAnimation("idle", 2.0f);
        d->AddAnimation("happy", 1.0f).AddEvent(0.5f, "smile");
        d->AddAnimation("done", 1.5f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

inline engine::RectTransform& Stretch(engine::GameObject& go) {
    engine::RectTransform& rt = engine::EnsureRectTransform(go);
    rt.set_anchorMin({0, 0});
    rt.set_anchorMax({1, 1});
    rt.set_sizeDelta({0, 0});
    rt.set_anchoredPosition({0, 0});
    return rt;
}

inline Pelmora::DraggableItem* BuildTool(engine::World& world, const std::string& name, engine::Transform& parent,
                                         engine::Vector3 at) {
    engine::GameObject* tool = engine::GameObject::Create(world, name, &parent);
    tool->transform().set_localPosition(at);
    tool->AddComponent<engine::BoxCollider2D>()->size = {1.2f, 1.2f};
    tool->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
    tool->AddComponent<engine::SortingGroup>()->sortingOrder = 5;
    tool->AddComponent<Pelmora::DragHandler>();
    auto* item = tool->AddComponent<Pelmora::DraggableItem>();
    item->_isPlayDisappearAnimation = false;
    engine::GameObject* tip = engine::GameObject::Create(world, "Tip", &tool->transform());
    tip->transform().set_localPosition({0, 0.5f, 0});
    auto* hit = tip->AddComponent<engine::BoxCollider2D>();
    hit->size = {0.3f, 0.3f};
    hit->isTrigger = true;
    item->_hitPoint = hit;
    tool->SetActive(false);
    return item;
}

inline Pelmora::SelectItemButton* BuildBarButton(engine::World& world, const std::string& name, engine::Transform& bar,
                                                 float x, int stepIndex) {
    engine::GameObject* go = engine::CreateUIObject(world, name, &bar);
    auto& rt = engine::EnsureRectTransform(*go);
    rt.set_sizeDelta({180, 180});
    rt.set_anchoredPosition({x, 0});
    go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<engine::Button>();
    auto* select = go->AddComponent<Pelmora::SelectItemButton>();
    select->_stepIndex = stepIndex;
    select->_button = button;
    engine::GameObject* icon = engine::CreateUIObject(world, "Icon", &go->transform());
    auto* iconImage = icon->AddComponent<engine::Image>();
    iconImage->raycastTarget = false;
    select->_itemIcon = iconImage;
    engine::GameObject* done = engine::CreateUIObject(world, "Done", &go->transform());
    done->AddComponent<engine::Image>()->raycastTarget = false;
    done->SetActive(false);
    select->_completedOverlay = done;
    return select;
}

// Builds the stored template and returns its root.
// secondStepIndex: the _stepIndex of button 1 (the advertisement rule reads it).
inline engine::GameObject* BuildTemplate(engine::World& world, int secondStepIndex = 2) {
    engine::GameObject* root = world.CreateTemplate("RoadTestLevel");
    auto* controller = root->AddComponent<Pelmora::LevelController>();
    controller->_cameraSize = 10;

    engine::GameObject* monster = engine::GameObject::Create(world, "Monster", &root->transform());
    monster->transform().set_localPosition({0, 2, 0});
    auto* spineAnim = monster->AddComponent<spine::SkeletonAnimation>();
    spineAnim->skeletonDataAsset = MonsterData();
    spineAnim->startingAnimation = "idle";
    spineAnim->startingLoop = true;
    engine::GameObject* mouth = engine::GameObject::Create(world, "Mouth", &monster->transform());
    auto* mouthCollider = mouth->AddComponent<engine::BoxCollider2D>();
    mouthCollider->size = {1.5f, 1.5f};
    mouthCollider->isTrigger = true;
    controller->_monsterSpine = spineAnim;

    engine::GameObject* canvasGo = engine::CreateUIObject(world, "Canvas", &root->transform());
    auto* canvas = canvasGo->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = 0;
    auto* scaler = canvasGo->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    canvasGo->AddComponent<engine::GraphicRaycaster>();
    engine::GameObject* background = engine::CreateUIObject(world, "Background", &canvasGo->transform());
    Stretch(*background);
    background->AddComponent<engine::Image>()->raycastTarget = false;

    engine::GameObject* barGo = engine::CreateUIObject(world, "ItemBar", &canvasGo->transform());
    auto& barRect = engine::EnsureRectTransform(*barGo);
    barRect.set_anchorMin({0.5f, 1});
    barRect.set_anchorMax({0.5f, 1});
    barRect.set_sizeDelta({600, 200});
    barRect.set_anchoredPosition({0, -400});
    barGo->AddComponent<engine::CanvasGroup>();
    auto* bar = barGo->AddComponent<Pelmora::LevelItemBar>();
    bar->_selectItemButtons = {BuildBarButton(world, "Item0", barGo->transform(), -120, 0),
                               BuildBarButton(world, "Item1", barGo->transform(), 120, secondStepIndex)};
    engine::GameObject* hand = engine::CreateUIObject(world, "Hand", &barGo->transform());
    engine::EnsureRectTransform(*hand).set_sizeDelta({80, 80});
    hand->AddComponent<engine::Image>()->raycastTarget = false;
    hand->SetActive(false);
    bar->_tutorialHand = &engine::EnsureRectTransform(*hand);
    barGo->SetActive(false);
    controller->_itemsBar = bar;

    engine::GameObject* fxGo = engine::CreateUIObject(world, "SuccessFx", &canvasGo->transform());
    auto* fx = fxGo->AddComponent<engine::UIParticle>();

    engine::GameObject* tools = engine::GameObject::Create(world, "Tools", &root->transform());
    Pelmora::DraggableItem* brush = BuildTool(world, "Brush", tools->transform(), {3, -6, 0});
    Pelmora::DraggableItem* sponge = BuildTool(world, "Sponge", tools->transform(), {-3, -6, 0});

    engine::GameObject* sparkles = engine::GameObject::Create(world, "Sparkles", &root->transform());
    sparkles->SetActive(false);

    engine::GameObject* steps = engine::GameObject::Create(world, "Steps", &root->transform());
    auto* brushStep = engine::GameObject::Create(world, "BrushStep", &steps->transform())->AddComponent<DropOnTargetStep>();
    brushStep->_isPlayIntro = true;
    brushStep->_itemIndex = 0;
    brushStep->_tool = brush;
    brushStep->_target = mouthCollider;
    auto* sparkleStep =
        engine::GameObject::Create(world, "SparkleStep", &steps->transform())->AddComponent<Pelmora::HandleObjectsStep>();
    sparkleStep->_isActive = true;
    sparkleStep->_delayEndStep = 1.0f;
    sparkleStep->_objects = {engine::Ref<engine::GameObject>(sparkles)};
    auto* spongeStep = engine::GameObject::Create(world, "SpongeStep", &steps->transform())->AddComponent<DropOnTargetStep>();
    spongeStep->_itemIndex = 1;
    spongeStep->_tool = sponge;
    spongeStep->_target = mouthCollider;
    spongeStep->_successAnimation = "done";
    auto* successStep =
        engine::GameObject::Create(world, "SuccessStep", &steps->transform())->AddComponent<Pelmora::SuccessStepFxStep>();
    successStep->_successFx = fx;
    controller->_steps = {engine::Ref<Pelmora::StepController>(brushStep), engine::Ref<Pelmora::StepController>(sparkleStep),
                          engine::Ref<Pelmora::StepController>(spongeStep),
                          engine::Ref<Pelmora::StepController>(successStep)};
    return root;
}

inline content::Playthrough Playthrough() {
    content::Playthrough p;
    p.TapItem(0).DragTo("Tools/Brush", "Monster/Mouth").TapItem(1).DragTo("Tools/Sponge", "Monster/Mouth");
    return p;
}

inline content::LevelEntry Entry(const std::string& id = kLevelId, int secondStepIndex = 2) {
    content::LevelEntry e;
    e.id = id;
    e.buildTemplate = [secondStepIndex](engine::World& w) { return BuildTemplate(w, secondStepIndex); };
    e.thumbnail = [] { return MonsterData(); };
    e.normalAnimation = "idle";
    e.completeAnimation = "happy";
    e.playthrough = [] { return Playthrough(); };
    return e;
}

}  // namespace roadtest

#pragma once
// A small level with one scratching step, for the end-to-end suite:
//   step 0  ScratchingStep     plays the bar's intro; button 0 arms the sponge; the player wipes the
//                              mud off the monster's left cheek (erase) and paints its right cheek
//                              (restore), with "scrub" while held and "idle" after each drop
//   step 1  SuccessStepFxStep  success particles and SFX_Success_Step, completes 2 s later
// The monster sits at world (0, 2); the sponge waits at (3, -6). Built with the road test level's
// canvas, bar and tool helpers and the kit's scratch layer.
#include <string>

#include "content/kit/ScratchLayer.h"
#include "src/steps/Scratch/ScratchingStep.h"
#include "tests/endtoend/RoadTestLevel.h"

namespace scratchtest {

inline const std::string kLevelId = "ScratchTest";

inline spine::SkeletonDataAsset MonsterData() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("scratchtest_monster");
        d->AddBone("root");
        d->AddAnimation("idle", 2.0f);
        d->AddAnimation("scrub", 0.8f).AddEvent(0.4f, "rub");
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

// mudThreshold: the erase layer's clean threshold (above 1 it can never be clean).
inline engine::GameObject* BuildTemplate(engine::World& world, float mudThreshold = 0.99f) {
    engine::GameObject* root = world.CreateTemplate("ScratchTestLevel");
    auto* controller = root->AddComponent<Pelmora::LevelController>();
    controller->_cameraSize = 10;

    engine::GameObject* monster = engine::GameObject::Create(world, "Monster", &root->transform());
    monster->transform().set_localPosition({0, 2, 0});
    auto* spineAnim = monster->AddComponent<spine::SkeletonAnimation>();
    spineAnim->skeletonDataAsset = MonsterData();
    spineAnim->startingAnimation = "idle";
    spineAnim->startingLoop = true;
    controller->_monsterSpine = spineAnim;
    engine::GameObject* mud = content::BuildScratchLayer(world, monster->transform(), "Mud", {-1.2f, 0, 0}, {1.6f, 1.2f},
                                                         scratch::ScratchMode::Erase, mudThreshold);
    engine::GameObject* paint = content::BuildScratchLayer(world, monster->transform(), "Paint", {1.2f, 0, 0},
                                                           {1.6f, 1.2f}, scratch::ScratchMode::Restore);

    engine::GameObject* canvasGo = engine::CreateUIObject(world, "Canvas", &root->transform());
    canvasGo->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    auto* scaler = canvasGo->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    canvasGo->AddComponent<engine::GraphicRaycaster>();
    engine::GameObject* background = engine::CreateUIObject(world, "Background", &canvasGo->transform());
    roadtest::Stretch(*background);
    background->AddComponent<engine::Image>()->raycastTarget = false;

    engine::GameObject* barGo = engine::CreateUIObject(world, "ItemBar", &canvasGo->transform());
    auto& barRect = engine::EnsureRectTransform(*barGo);
    barRect.set_anchorMin({0.5f, 1});
    barRect.set_anchorMax({0.5f, 1});
    barRect.set_sizeDelta({600, 200});
    barRect.set_anchoredPosition({0, -400});
    barGo->AddComponent<engine::CanvasGroup>();
    auto* bar = barGo->AddComponent<Pelmora::LevelItemBar>();
    bar->_selectItemButtons = {roadtest::BuildBarButton(world, "Item0", barGo->transform(), 0, 0)};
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
    Pelmora::DraggableItem* sponge = roadtest::BuildTool(world, "Sponge", tools->transform(), {3, -6, 0});
    sponge->_isPlayDisappearAnimation = true;  // the step's slide must stay the only one

    engine::GameObject* steps = engine::GameObject::Create(world, "Steps", &root->transform());
    auto* scrub = engine::GameObject::Create(world, "ScrubStep", &steps->transform())->AddComponent<Pelmora::ScratchingStep>();
    scrub->_isPlayIntro = true;
    scrub->_itemIndex = 0;
    scrub->_draggableItem = sponge;
    scrub->_scratchingAnimation = "scrub";
    scrub->_idleAnimation = "idle";
    scrub->_scratchHandlers = {mud->GetComponent<Pelmora::ScratchHandler>(), paint->GetComponent<Pelmora::ScratchHandler>()};
    auto* success =
        engine::GameObject::Create(world, "SuccessStep", &steps->transform())->AddComponent<Pelmora::SuccessStepFxStep>();
    success->_successFx = fx;
    controller->_steps = {engine::Ref<Pelmora::StepController>(scrub), engine::Ref<Pelmora::StepController>(success)};
    return root;
}

inline content::Playthrough Playthrough() {
    content::Playthrough p;
    p.TapItem(0).Scratch("Tools/Sponge", {"Monster/Mud", "Monster/Paint"});
    return p;
}

inline content::LevelEntry Entry(float mudThreshold = 0.99f) {
    content::LevelEntry e;
    e.id = kLevelId;
    e.buildTemplate = [mudThreshold](engine::World& w) { return BuildTemplate(w, mudThreshold); };
    e.thumbnail = [] { return MonsterData(); };
    e.normalAnimation = "idle";
    e.completeAnimation = "idle";
    e.playthrough = [] { return Playthrough(); };
    return e;
}

}  // namespace scratchtest

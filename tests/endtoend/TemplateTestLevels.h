#pragma once
// Small levels for the end-to-end suite, one per step template of the merge, group and maze kind,
// each finished by its playthrough:
//   MergeTest  step 0 MergeAnimStep (bar 0, intro): the can is dropped on the mouth, then on the
//              head, and each merge is held until "end"; step 1 ResetOnReleaseMergeAnimStep
//              (bar 1): the spoon is dropped on the mouth and held through the whole merge
//   GroupTest  step 0 DragThenAnimateGroupStep (bar 0, intro): case 0 (left cheek, right cheek)
//              or case 1 (the top); the playthrough first drops on the right cheek (no case's
//              first target), then plays case 0
//   MazeTest   step 0 MazeStep (intro): the loser is tapped first, then the winner
// Hints carry the tutorial hands. Built with engine calls, as the road's test level is.
#include <memory>
#include <string>

#include "platform/render/sprite_renderer.h"
#include "src/steps/Template/DragThenAnimateGroupStep.h"
#include "src/steps/Template/MazeStep.h"
#include "src/steps/Template/MergeAnimStep.h"
#include "src/steps/Tutorial/CircleTutorial.h"
#include "src/steps/Tutorial/DragPathTutorialHand.h"
#include "src/steps/Tutorial/DragTutorialHand.h"
#include "src/steps/Tutorial/FlashingTutorial.h"
#include "src/steps/Tutorial/TouchTutorialHand.h"
#include "tests/endtoend/RoadTestLevel.h"

namespace templatetest {

// What every one of these levels holds: the root with its controller (camera size 10), the monster
// at (0, 2) with its skeleton, the canvas with "Background" and the item bar, "Tools", "Hints" and
// "Steps".
struct LevelFrame {
    engine::GameObject* root = nullptr;
    Pelmora::LevelController* controller = nullptr;
    engine::GameObject* monster = nullptr;
    engine::GameObject* tools = nullptr;
    engine::GameObject* hints = nullptr;
    engine::GameObject* steps = nullptr;

    // A trigger area of the monster, at a point relative to it.
    engine::BoxCollider2D* Area(engine::World& world, const std::string& name, engine::Vector3 at) const {
        engine::GameObject* go = engine::GameObject::Create(world, name, &monster->transform());
        go->transform().set_localPosition(at);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->size = {1.2f, 1.2f};
        box->isTrigger = true;
        return box;
    }
    engine::GameObject* Hint(engine::World& world, const std::string& name, engine::Vector3 at) const {
        engine::GameObject* go = engine::GameObject::Create(world, name, &hints->transform());
        go->transform().set_localPosition(at);
        go->SetActive(false);
        return go;
    }
    template <class T>
    T* Step(engine::World& world, const std::string& name) const {
        T* step = engine::GameObject::Create(world, name, &steps->transform())->AddComponent<T>();
        controller->_steps.push_back(step);
        return step;
    }
};

inline LevelFrame BuildFrame(engine::World& world, const std::string& name, spine::SkeletonDataAsset data,
                             int buttons) {
    LevelFrame f;
    f.root = world.CreateTemplate(name);
    f.controller = f.root->AddComponent<Pelmora::LevelController>();
    f.controller->_cameraSize = 10;
    f.monster = engine::GameObject::Create(world, "Monster", &f.root->transform());
    f.monster->transform().set_localPosition({0, 2, 0});
    auto* skeleton = f.monster->AddComponent<spine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = std::move(data);
    skeleton->startingAnimation = "idle";
    skeleton->startingLoop = true;
    f.controller->_monsterSpine = skeleton;

    engine::GameObject* canvasGo = engine::CreateUIObject(world, "Canvas", &f.root->transform());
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
    for (int i = 0; i < buttons; ++i)
        bar->_selectItemButtons.push_back(roadtest::BuildBarButton(world, "Item" + std::to_string(i), barGo->transform(),
                                                                   -120.0f + 240.0f * static_cast<float>(i), i));
    engine::GameObject* hand = engine::CreateUIObject(world, "Hand", &barGo->transform());
    engine::EnsureRectTransform(*hand).set_sizeDelta({80, 80});
    hand->AddComponent<engine::Image>()->raycastTarget = false;
    hand->SetActive(false);
    bar->_tutorialHand = &engine::EnsureRectTransform(*hand);
    barGo->SetActive(false);
    f.controller->_itemsBar = bar;

    f.tools = engine::GameObject::Create(world, "Tools", &f.root->transform());
    f.hints = engine::GameObject::Create(world, "Hints", &f.root->transform());
    f.steps = engine::GameObject::Create(world, "Steps", &f.root->transform());
    return f;
}

inline content::LevelEntry Entry(const std::string& id, std::function<engine::GameObject*(engine::World&)> build,
                                 spine::SkeletonDataAsset (*data)(), std::function<content::Playthrough()> play) {
    content::LevelEntry e;
    e.id = id;
    e.buildTemplate = std::move(build);
    e.thumbnail = data;
    e.normalAnimation = "idle";
    e.completeAnimation = "idle";
    e.playthrough = std::move(play);
    return e;
}

// ---- MergeTest ----

inline spine::SkeletonDataAsset MergeMonster() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("merge_monster");
        d->AddBone("root");
        d->AddAnimation("idle", 2.0f);
        d->AddAnimation("drink", 1.0f).AddEvent(0.3f, "gulp").AddEvent(0.7f, "end");
        d->AddAnimation("drink_wait", 0.5f);
        d->AddAnimation("drink_done", 1.5f);
        d->AddAnimation("eat", 0.8f);
        d->AddAnimation("eat_wait", 0.5f);
        d->AddAnimation("eat_done", 1.5f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

inline engine::GameObject* BuildMergeLevel(engine::World& world) {
    LevelFrame f = BuildFrame(world, "MergeTestLevel", MergeMonster(), 2);
    engine::BoxCollider2D* mouth = f.Area(world, "Mouth", {0, 0, 0});
    engine::BoxCollider2D* head = f.Area(world, "Head", {0, 3, 0});
    Pelmora::DraggableItem* can = roadtest::BuildTool(world, "Can", f.tools->transform(), {3, -6, 0});
    can->_isPlayDisappearAnimation = true;  // it vanishes at each drop and comes back for the head
    Pelmora::DraggableItem* spoon = roadtest::BuildTool(world, "Spoon", f.tools->transform(), {-3, -6, 0});
    engine::GameObject* holdGo = engine::GameObject::Create(world, "Hold", &f.root->transform());
    auto* hold = holdGo->AddComponent<Pelmora::HoldObject>();
    holdGo->SetActive(false);

    engine::GameObject* hint = f.Hint(world, "CanHint", {3, -6, 0});
    auto* drag = hint->AddComponent<Pelmora::DragTutorialHand>();
    drag->_fromTransform = &can->transform();
    drag->_toTransform = &mouth->transform();

    auto* drink = f.Step<Pelmora::MergeAnimStep>(world, "DrinkStep");
    drink->_isPlayIntro = true;
    drink->_itemIndex = 0;
    drink->_tool = can;
    drink->_holdToAction = hold;
    drink->_holdAnimationSound = "SFX_Boiling";
    drink->_mergeAnimConfigs = {{"drink", "drink_wait", "drink_done", mouth}, {"drink", "drink_wait", "drink_done", head}};
    drink->_soundDatas = {Pelmora::PlaySoundData{true, "gulp", 0, {"SFX_DrinkMilk"}}};
    drink->_tutorialObjects = {engine::Ref<engine::GameObject>(hint)};

    auto* eat = f.Step<Pelmora::ResetOnReleaseMergeAnimStep>(world, "EatStep");
    eat->_itemIndex = 1;
    eat->_tool = spoon;
    eat->_holdToAction = hold;
    eat->_mergeAnimConfigs = {{"eat", "eat_wait", "eat_done", mouth}};
    return f.root;
}

inline content::Playthrough MergePlay() {
    content::Playthrough p;
    p.TapItem(0).DragTo("Tools/Can", "Monster/Mouth").HoldUntilOff("Hold");
    p.DragTo("Tools/Can", "Monster/Head").HoldUntilOff("Hold");
    p.TapItem(1).DragTo("Tools/Spoon", "Monster/Mouth").HoldUntilOff("Hold");
    return p;
}

inline content::LevelEntry MergeEntry() { return Entry("MergeTest", BuildMergeLevel, MergeMonster, MergePlay); }

// ---- GroupTest ----

inline spine::SkeletonDataAsset GroupMonster() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("group_monster");
        d->AddBone("root");
        d->AddAnimation("idle", 2.0f);
        d->AddAnimation("chop_left", 0.8f).AddEvent(0.4f, "chop");
        d->AddAnimation("chop_right", 0.8f).AddEvent(0.4f, "chop");
        d->AddAnimation("chop_top", 0.8f);
        d->AddAnimation("idle_chopped", 1.0f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

inline engine::GameObject* BuildGroupLevel(engine::World& world) {
    LevelFrame f = BuildFrame(world, "GroupTestLevel", GroupMonster(), 1);
    engine::BoxCollider2D* left = f.Area(world, "Left", {-2, 0, 0});
    engine::BoxCollider2D* right = f.Area(world, "Right", {2, 0, 0});
    engine::BoxCollider2D* top = f.Area(world, "Top", {0, 3, 0});
    Pelmora::DraggableItem* axe = roadtest::BuildTool(world, "Axe", f.tools->transform(), {3, -6, 0});

    engine::GameObject* leftHint = f.Hint(world, "LeftHint", {-2, 2, 0});
    engine::GameObject* finger = engine::GameObject::Create(world, "Finger", &leftHint->transform());
    leftHint->AddComponent<Pelmora::TouchTutorialHand>()->_tfHand = &finger->transform();
    engine::GameObject* rightHint = f.Hint(world, "RightHint", {2, 2, 0});
    rightHint->AddComponent<Pelmora::Common::Tutorial::CircleTutorial>();

    auto config = [](const char* animation, engine::Collider2D* target, engine::GameObject* hint) {
        Pelmora::AnimationConfig c;
        c.AnimationName = animation;
        c.IdleAnimationName = "idle_chopped";
        c.Target = target;
        c.IsUsingTutorial = hint != nullptr;
        c.TutorialObject = hint;
        return c;
    };
    auto* chop = f.Step<Pelmora::DragThenAnimateGroupStep>(world, "ChopStep");
    chop->_isPlayIntro = true;
    chop->_itemIndex = 0;
    chop->_draggableItem = axe;
    chop->_startAnimationSound = "SFX_Chisel";
    chop->_vibrateDatas = {Pelmora::PlayVibrationData{true, "chop", 0, 100}};
    chop->_animationCase = {Pelmora::AnimationCase{{config("chop_left", left, leftHint), config("chop_right", right, rightHint)}},
                            Pelmora::AnimationCase{{config("chop_top", top, nullptr)}}};
    return f.root;
}

inline content::Playthrough GroupPlay() {
    content::Playthrough p;
    p.TapItem(0).DragTo("Tools/Axe", "Monster/Right").DragTo("Tools/Axe", "Monster/Left").DragTo("Tools/Axe", "Monster/Right");
    return p;
}

inline content::LevelEntry GroupEntry() { return Entry("GroupTest", BuildGroupLevel, GroupMonster, GroupPlay); }

// ---- MazeTest ----

inline spine::SkeletonDataAsset MazeMonster() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("maze_monster");
        d->AddBone("root");
        d->AddAnimation("idle", 2.0f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

inline spine::SkeletonDataAsset MazeRunner() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("maze_runner");
        d->AddBone("root");
        d->AddAnimation("run", 0.4f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

// A runner on the board at `at`, with its path's waypoints under "<name>Path".
inline Pelmora::MazeUnit* BuildRunner(engine::World& world, engine::Transform& board, const std::string& name,
                                      engine::Vector3 at, bool isWinner, std::vector<engine::Vector3> path) {
    engine::GameObject* go = engine::GameObject::Create(world, name, &board);
    go->transform().set_localPosition(at);
    go->AddComponent<engine::BoxCollider2D>()->size = {1.2f, 1.2f};
    auto* skeleton = go->AddComponent<spine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = MazeRunner();
    auto* unit = go->AddComponent<Pelmora::MazeUnit>();
    unit->_isWinner = isWinner;
    unit->_soundName = "SFX_Voice_Patapim";
    unit->_animationName = "run";
    unit->_skeletonAnimation = skeleton;
    engine::GameObject* container = engine::GameObject::Create(world, name + "Path", &board);
    for (engine::Vector3 p : path)
        engine::GameObject::Create(world, "Point", &container->transform())->transform().set_localPosition(p);
    unit->_waypointContainer = &container->transform();
    return unit;
}

// extraLaps: the loser's path goes that many times more to (-2, 3) and back to (0, 3) (4 units,
// 0.8 s each), for the benchmark's long run.
inline engine::GameObject* BuildMazeLevel(engine::World& world, int extraLaps = 0) {
    LevelFrame f = BuildFrame(world, "MazeTestLevel", MazeMonster(), 1);
    auto* maze = f.Step<Pelmora::MazeStep>(world, "Maze");
    maze->_isPlayIntro = true;
    engine::Transform& board = maze->transform();
    board.set_localPosition({0, -3, 0});
    std::vector<engine::Vector3> loserPath{{-2, 2, 0}, {-1, 3, 0}, {0, 3, 0}};
    for (int lap = 0; lap < extraLaps; ++lap) loserPath.insert(loserPath.end(), {{-2, 3, 0}, {0, 3, 0}});
    Pelmora::MazeUnit* loser = BuildRunner(world, board, "Loser", {-2, 0, 0}, false, loserPath);
    const std::vector<engine::Vector3> winnerPath{{2, 2, 0}, {1, 3, 0}, {0, 4, 0}};
    Pelmora::MazeUnit* winner = BuildRunner(world, board, "Winner", {2, 0, 0}, true, winnerPath);
    maze->_mazeUnits = {engine::Ref<Pelmora::MazeUnit>(loser), engine::Ref<Pelmora::MazeUnit>(winner)};

    // The hint: a hand along the winner's path over a flashing glow of the goal.
    engine::GameObject* hint = engine::GameObject::Create(world, "Hint", &board);
    engine::GameObject* handGo = engine::GameObject::Create(world, "Hand", &hint->transform());
    auto* hand = handGo->AddComponent<Pelmora::DragPathTutorialHand>();
    hand->_waypoints.push_back(&winner->transform());
    engine::Transform* winnerPathRoot = board.Find("WinnerPath");
    for (engine::Transform* point : winnerPathRoot->children()) hand->_waypoints.push_back(point);
    engine::GameObject* glow = engine::GameObject::Create(world, "Glow", &hint->transform());
    glow->transform().set_localPosition({0, 4, 0});
    auto* glowSprite = glow->AddComponent<engine::SpriteRenderer>();
    glow->AddComponent<Pelmora::FlashingTutorial>()->_renderer = glowSprite;
    maze->_tutorialObject = hint;
    return f.root;
}

inline content::Playthrough MazePlay() {
    content::Playthrough p;
    p.TapWhenStill("Steps/Maze/Loser")
        .WaitUntil("the loser to vanish",
                   [](const content::PlayContext& c) {
                       engine::GameObject* loser = c.Find("Steps/Maze/Loser");
                       return loser && !loser->activeSelf();
                   })
        .TapWhenStill("Steps/Maze/Winner");
    return p;
}

inline content::LevelEntry MazeEntry() {
    return Entry("MazeTest", [](engine::World& w) { return BuildMazeLevel(w); }, MazeMonster, MazePlay);
}

}  // namespace templatetest

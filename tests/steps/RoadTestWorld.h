#pragma once
// A small world for the main road's tests: the services a level needs (event bus, main camera,
// data with a three-row level table, a recording audio service and a recording UI manager), and a
// level template as content would build it: a LevelController root, the monster, a screen canvas
// with "Background" and the item bar (buttons with icon and completed overlay, the hand), and a
// "Steps" object holding the steps.
//
// ProbeStep is a step that writes what reaches it to the fixture's journal ("<label> init",
// "<label> start", "<label> tap", "<label> complete>" / "<label> complete<" around CompleteStep),
// and can complete itself on its button's tap.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/input/gestures.h"
#include "platform/render/camera.h"
#include "platform/render/layers.h"
#include "platform/render/mesh_renderer.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "src/framework/EventBus/EventBus.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/shell/Cameras/MainCamera.h"
#include "src/shell/Data/DataManager.h"
#include "src/shell/Data/UserData.h"
#include "src/shell/UI/Core/IUIManager.h"
#include "src/steps/Bases/LevelController.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/ItemBar/LevelItemBar.h"
#include "src/steps/ItemBar/SelectItemButton.h"
#include "tests/steps/StepsTestWorld.h"

namespace road_test {

constexpr float kDt = 1.0f / 60.0f;

using Journal = std::vector<std::string>;

// Records every request by view type ("ShowPopup(TransitionPopup)") with its frame, also into the
// journal when one is given ("ui ShowPopup(TransitionPopup)"); creates no view. GetScreen gives
// the screens placed in `screens` by their short type name.
class RecordingUI : public IUIManager {
public:
    struct Call {
        int64_t frame;
        std::string what;
    };
    std::vector<Call> calls;
    Journal* journal = nullptr;
    std::map<std::string, engine::Ref<ScreenBase>> screens;

    void Init() override {}
    engine::Camera* UICamera() const override { return nullptr; }
    ScreenBase* ShowScreen(const std::type_info& t) override {
        Rec("ShowScreen", t);
        return nullptr;
    }
    ScreenBase* HideScreen(const std::type_info& t) override {
        Rec("HideScreen", t);
        return nullptr;
    }
    ScreenBase* GetScreen(const std::type_info& t) override {
        auto it = screens.find(engine::TypeShortName(t));
        return it == screens.end() ? nullptr : it->second.get();
    }
    void ReleaseScreen(const std::type_info& t) override { Rec("ReleaseScreen", t); }
    PopupBase* ShowPopup(const std::type_info& t) override {
        Rec("ShowPopup", t);
        return nullptr;
    }
    PopupBase* HidePopup(const std::type_info& t) override {
        Rec("HidePopup", t);
        return nullptr;
    }
    PopupBase* GetPopup(const std::type_info&) override { return nullptr; }
    void ReleasePopup(const std::type_info& t) override { Rec("ReleasePopup", t); }

    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const Call& c : calls) out.push_back(c.what);
        return out;
    }
    // Frame of the first call with this text (-1 when none).
    int64_t FrameOf(const std::string& what) const {
        for (const Call& c : calls)
            if (c.what == what) return c.frame;
        return -1;
    }
    size_t Count(const std::string& what) const {
        size_t n = 0;
        for (const Call& c : calls) n += c.what == what;
        return n;
    }

private:
    void Rec(const char* op, const std::type_info& t) {
        calls.push_back({engine::Time::frameCount(), std::string(op) + "(" + engine::TypeShortName(t) + ")"});
        if (journal) journal->push_back("ui " + calls.back().what);
    }
};

class ProbeStep : public Pelmora::StepController {
public:
    Journal* journal = nullptr;
    std::string label;
    bool completeOnTap = false;
    std::function<void(ProbeStep&)> onStart;  // runs after the base StartStep
    int64_t awakeFrame = -1;
    int64_t initFrame = -1;
    int64_t startFrame = -1;

    void Awake() override {
        awakeFrame = engine::Time::frameCount();
        Rec("awake");
    }
    void OnDestroy() override { Rec("destroyed"); }

    void Init(spine::SkeletonAnimation* monster, Pelmora::LevelItemBar* bar) override {
        StepController::Init(monster, bar);
        initFrame = engine::Time::frameCount();
        Rec("init");
    }
    void StartStep() override {
        StepController::StartStep();
        startFrame = engine::Time::frameCount();
        Rec("start");
        if (onStart) onStart(*this);
    }
    void Finish() {
        Rec("complete>");
        CompleteStep();
        Rec("complete<");
    }

protected:
    void HandleItemBarClicked() override {
        Rec("tap");
        if (completeOnTap) Finish();
    }

private:
    void Rec(const std::string& what) {
        if (journal) journal->push_back(label + " " + what);
    }
};

// What a level template holds, for the tests to reach into.
struct LevelParts {
    engine::GameObject* root = nullptr;
    Pelmora::LevelController* controller = nullptr;
    engine::GameObject* monster = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* background = nullptr;
    Pelmora::LevelItemBar* bar = nullptr;
    std::vector<Pelmora::SelectItemButton*> buttons;
    engine::GameObject* steps = nullptr;
};

// A data folder of its own for each test, removed once the world (which saves its preferences
// when it goes) is gone.
struct TempDataDir {
    std::string path;
    TempDataDir() {
        static std::atomic<int> counter{0};
        path = (std::filesystem::temp_directory_path() /
                ("pelmora-road-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                   .string();
        std::filesystem::remove_all(path);
    }
    ~TempDataDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    engine::WorldSettings Settings() const {
        engine::WorldSettings s;
        s.persistentDataPath = path;
        return s;
    }
};

class RoadTestWorld : public ::testing::Test {
protected:

    void SetUp() override {
        engine::Layers::Define(8, "Monster");
        engine::Layers::Define(9, "Background");
        Framework::Vibration::IsVibrationOn = true;

        engine::GameObject* camGo = engine::GameObject::Create(world, "Main Camera");
        camGo->set_tag("MainCamera");
        camGo->transform().set_position({0, 0, -10});
        camGo->AddComponent<engine::Camera>();
        mainCamera = camGo->AddComponent<MainCamera>();

        engine::GameObject* services = engine::GameObject::Create(world, "Services");
        bus = services->AddComponent<EventBus>();
        data = services->AddComponent<DataManager>();
        user = services->AddComponent<UserData>();
        table = std::make_shared<Pelmora::LevelConfigSO>();
        for (const char* id : {"Tom", "Doll2", "Sun"})
            table->Levels.push_back(
                {static_cast<int>(table->Levels.size()), id, {}, "", "", engine::AssetReference(std::string("levels/") + id)});
        user->LevelConfig = table;
        data->GameDatasList = {engine::Ref<GameData>(user)};

        ServiceLocator::Register<IEventBus>(bus);
        ServiceLocator::Register<Framework::IAudioManager>(&audio);
        ServiceLocator::Register<IDataManager>(data);
        ServiceLocator::Register<IUIManager>(&ui);
        ServiceLocator::Register<IMainCamera>(mainCamera);
    }
    void TearDown() override { ServiceLocator::Clear(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kDt);
    }
    int64_t frame() const { return world.frameCount(); }

    // A level object with `buttonCount` bar buttons (button i has _stepIndex i), in a stored
    // template when asTemplate, else live in the scene. Add steps with AddStep.
    LevelParts BuildLevel(const std::string& name, int buttonCount, bool asTemplate) {
        LevelParts p;
        p.root = asTemplate ? world.CreateTemplate(name) : engine::GameObject::Create(world, name);
        p.controller = p.root->AddComponent<Pelmora::LevelController>();

        p.monster = engine::GameObject::Create(world, "Monster", &p.root->transform());
        auto* spine = p.monster->AddComponent<spine::SkeletonAnimation>();
        engine::GameObject* prop = engine::GameObject::Create(world, "Hat", &p.monster->transform());
        prop->AddComponent<engine::MeshRenderer>();
        p.controller->_monsterSpine = spine;

        p.canvas = engine::CreateUIObject(world, "Canvas", &p.root->transform());
        p.canvas->AddComponent<engine::Canvas>();
        p.canvas->AddComponent<engine::GraphicRaycaster>();
        p.background = engine::CreateUIObject(world, "Background", &p.canvas->transform());
        p.background->AddComponent<engine::Image>()->raycastTarget = false;

        engine::GameObject* barGo = engine::CreateUIObject(world, "ItemBar", &p.canvas->transform());
        auto* barRect = barGo->GetComponent<engine::RectTransform>();
        barRect->set_anchorMin({0.5f, 1});
        barRect->set_anchorMax({0.5f, 1});
        barRect->set_pivot({0.5f, 1});
        barRect->set_sizeDelta({1000, 220});
        barRect->set_anchoredPosition({0, -20});
        barGo->AddComponent<engine::CanvasGroup>();
        p.bar = barGo->AddComponent<Pelmora::LevelItemBar>();
        for (int i = 0; i < buttonCount; ++i) {
            engine::GameObject* b = engine::CreateUIObject(world, "Button" + std::to_string(i), &barGo->transform());
            auto* rect = b->GetComponent<engine::RectTransform>();
            rect->set_sizeDelta({180, 180});
            rect->set_anchoredPosition({-300.0f + 200.0f * static_cast<float>(i), 0});
            b->AddComponent<engine::Image>();
            auto* button = b->AddComponent<engine::Button>();
            auto* select = b->AddComponent<Pelmora::SelectItemButton>();
            select->_stepIndex = i;
            select->_button = button;
            engine::GameObject* icon = engine::CreateUIObject(world, "Icon", &b->transform());
            auto* iconImage = icon->AddComponent<engine::Image>();
            iconImage->raycastTarget = false;
            select->_itemIcon = iconImage;
            engine::GameObject* overlay = engine::CreateUIObject(world, "Completed", &b->transform());
            overlay->AddComponent<engine::Image>()->raycastTarget = false;
            overlay->SetActive(false);
            select->_completedOverlay = overlay;
            p.bar->_selectItemButtons.push_back(select);
            p.buttons.push_back(select);
        }
        engine::GameObject* hand = engine::CreateUIObject(world, "Hand", &barGo->transform());
        hand->AddComponent<engine::Image>()->raycastTarget = false;
        hand->SetActive(false);
        p.bar->_tutorialHand = hand->GetComponent<engine::RectTransform>();
        barGo->SetActive(false);
        p.controller->_itemsBar = p.bar;

        p.steps = engine::GameObject::Create(world, "Steps", &p.root->transform());
        return p;
    }

    // A step of type T on its own object under "Steps", appended to the level's list.
    template <class T>
    T* AddStep(LevelParts& p, const std::string& name, int itemIndex, bool active = true) {
        engine::GameObject* go = engine::GameObject::Create(world, name, &p.steps->transform());
        go->SetActive(active);
        T* step = go->AddComponent<T>();
        step->_itemIndex = itemIndex;
        p.controller->_steps.push_back(step);
        return step;
    }
    ProbeStep* AddProbe(LevelParts& p, const std::string& label, int itemIndex, bool completeOnTap = true) {
        ProbeStep* s = AddStep<ProbeStep>(p, label, itemIndex);
        s->journal = &journal;
        s->label = label;
        s->completeOnTap = completeOnTap;
        return s;
    }

    // Taps the centre of a bar button through the simulated pointer (2 frames).
    void TapButton(const Pelmora::SelectItemButton& button) { gestures.TapUI(button.gameObject()); }

    engine::LogCapture log;
    TempDataDir dataDir;
    engine::World world{dataDir.Settings()};
    engine::SimulatedAndroid& device = world.System<engine::SimulatedAndroid>();
    engine::Gestures gestures{world, kDt};
    steps_test::RecordingAudio audio;
    RecordingUI ui;
    MainCamera* mainCamera = nullptr;
    EventBus* bus = nullptr;
    DataManager* data = nullptr;
    UserData* user = nullptr;
    std::shared_ptr<Pelmora::LevelConfigSO> table;
    Journal journal;
};

}  // namespace road_test

#pragma once
// The little game the shell's view tests run: the advertising services of the boot scene, the
// event bus, the audio service with the shell's clips, the player's data over a level table of
// seven rows, the character camera, the collapsible rectangle, and the UI manager on a full-screen
// canvas holding every view template of content/ui. Tests tap through the simulated pointer and
// read what a player or a peer would see.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/ui/ShellTemplates.h"
#include "content/ui/UiBuild.h"
#include "platform/audio/audio_system.h"
#include "platform/device/android.h"
#include "platform/engine/input.h"
#include "platform/render/camera.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/ui/canvas.h"
#include "src/framework/AudioManager/AudioManager.h"
#include "src/framework/EventBus/EventBus.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/services/Ads/MrecCollapController.h"
#include "src/shell/Cameras/CharCamera.h"
#include "src/shell/Data/DataManager.h"
#include "src/shell/Data/UserData.h"
#include "src/shell/UI/Core/UIManager.h"
#include "tests/services/ads_test_fixture.h"

namespace shellviews {

using adstest::kDt;

struct Options {
    // Runs before the advertising services start (scripts of the SDKs, remote values).
    std::function<void(adstest::AdsWorld&)> beforeBoot;
    // Rows of the level table: L0 .. L(rows-1), each with the thumbnail animations below.
    int rows = 7;
    std::function<void(Pelmora::LevelConfig&)> editRow;
};

class ShellWorld : public adstest::AdsWorld {
public:
    EventBus* bus = nullptr;
    Framework::AudioManager* audio = nullptr;
    DataManager* data = nullptr;
    UserData* user = nullptr;
    CharCamera* charCamera = nullptr;
    std::shared_ptr<engine::RenderTexture> charTexture =
        std::make_shared<engine::RenderTexture>("CharacterTexture", 512, 512);
    MrecCollapController* collap = nullptr;
    UIManager* ui = nullptr;
    std::shared_ptr<Pelmora::LevelConfigSO> levels = std::make_shared<Pelmora::LevelConfigSO>();
    std::shared_ptr<spine::SkeletonData> monster = std::make_shared<spine::SkeletonData>("monster");

    explicit ShellWorld(Options options = {}) {
        SetRemote({{"native_inter_on_off", "false"}});
        if (options.beforeBoot) options.beforeBoot(*this);
        BootAndLoad();
        Framework::Vibration::IsVibrationOn = true;

        monster->AddBone("root");
        monster->AddAnimation("idle", 1.0f);
        monster->AddAnimation("win", 1.5f);
        for (int i = 0; i < options.rows; ++i) {
            Pelmora::LevelConfig row{i, "L" + std::to_string(i), monster, "idle", "win", "level_L" + std::to_string(i)};
            if (options.editRow) options.editRow(row);
            levels->Levels.push_back(row);
        }

        engine::GameObject* services = engine::GameObject::Create(world, "Services");
        bus = services->AddComponent<EventBus>();
        audio = services->AddComponent<Framework::AudioManager>();
        audio->_soundClipList = {engine::AudioClip::Create("SFX_Click", 0.2f), engine::AudioClip::Create("SFX_Win", 2.0f),
                                 engine::AudioClip::Create("SFX_Confetti", 1.5f)};
        audio->_musicClipList = {engine::AudioClip::Create("BG_Music", 60.0f)};
        data = services->AddComponent<DataManager>();
        user = services->AddComponent<UserData>();
        user->LevelConfig = levels;
        data->GameDatasList = {engine::Ref<GameData>(user)};
        ServiceLocator::Register<IEventBus>(bus);
        ServiceLocator::Register<Framework::IAudioManager>(audio);
        ServiceLocator::Register<IDataManager>(data);

        engine::GameObject* cam = engine::GameObject::Create(world, "CharCamera");
        cam->AddComponent<engine::Camera>()->targetTexture = charTexture;
        charCamera = cam->AddComponent<CharCamera>();
        ServiceLocator::Register<ICharCamera>(charCamera);
        cam->SetActive(false);

        engine::GameObject* host = engine::GameObject::Create(world, "MrecCollap");
        host->SetActive(false);
        collap = host->AddComponent<MrecCollapController>();
        engine::GameObject* panel = engine::CreateUIObject(world, "Panel", &host->transform());
        panel->SetActive(false);
        collap->_viewObj = panel;
        host->SetActive(true);

        engine::GameObject* root = engine::CreateUIObject(world, "UI");
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::GraphicRaycaster>();
        ui = root->AddComponent<UIManager>();
        ui->_screenContainer = &Container("Screens", root)->transform();
        ui->_popupContainer = &Container("Popups", root)->transform();
        content::ShellViewTemplates templates = content::BuildShellTemplates(world, levels, charTexture);
        ui->_screenTemplates = templates.screens;
        ui->_popupTemplates = templates.popups;
        ServiceLocator::Register<IUIManager>(ui);

        Step(0.5f);
        max.journal().Clear();
        audioJournal().ClearJournal();
        engine::LogSink::Clear();
    }
    ~ShellWorld() {
        engine::PointerDriver::Release();
        ServiceLocator::Clear();
        Pelmora::LevelItemUI::OnLevelSelected.Clear();
        Framework::Vibration::IsVibrationOn = true;
    }

    engine::AudioSystem& audioJournal() { return world.System<engine::AudioSystem>(); }
    engine::SimulatedAndroid& device() { return world.System<engine::SimulatedAndroid>(); }

    // Real seconds at which the clip started audibly (not muted), in order.
    std::vector<double> StartsOf(const std::string& clip) {
        std::vector<double> out;
        for (auto& e : audioJournal().EventsOf(clip))
            if (e.kind == engine::AudioEventKind::Start && !e.mute) out.push_back(e.time);
        return out;
    }

    // The record as stored.
    std::optional<UserSaveData> Stored() { return data->LoadData<UserSaveData>(UserData::kDataKey); }

    // A press and a release at the centre of the rectangle, one frame each, as a finger would.
    void Tap(const engine::Component& target) {
        auto* rt = target.GetComponent<engine::RectTransform>();
        ASSERT_NE(rt, nullptr);
        std::optional<engine::Rect> r = rt->GetScreenRect();
        ASSERT_TRUE(r.has_value()) << target.gameObject().name() << " is not on screen";
        TapAt(r->center());
    }
    void TapAt(engine::Vector2 screen) {
        engine::PointerDriver::Press(screen);
        world.Step(kDt);
        engine::PointerDriver::Release();
        world.Step(kDt);
    }

    // Counts the raises of an event record.
    template <class T>
    std::shared_ptr<int> Count() {
        auto n = std::make_shared<int>(0);
        bus->AddListener<T>(engine::Action<T>([n](T) { ++*n; }));
        return n;
    }

    // Analytics events of the advertisements that name this placement.
    size_t AdEventsWith(const std::string& text) const {
        size_t n = 0;
        for (auto& e : AdEvents())
            if (e.find(text) != std::string::npos) ++n;
        return n;
    }

private:
    engine::GameObject* Container(const std::string& name, engine::GameObject* root) {
        engine::GameObject* c = engine::CreateUIObject(world, name, &root->transform());
        c->GetComponent<engine::RectTransform>()->set_sizeDelta(content::ui_build::kReferenceResolution);
        return c;
    }
};

}  // namespace shellviews

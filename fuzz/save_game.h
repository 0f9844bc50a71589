#pragma once
// One run of the game's save code on a data folder, for the save fuzz targets and their seeds: a
// boot object with the data service and the player's data over a three-level table, started the way
// the service installer starts it.
#include <memory>
#include <string>

#include "platform/engine/world.h"
#include "platform/storage/json.h"
#include "platform/storage/prefs.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/shell/Configs/LevelConfigSO.h"
#include "src/shell/Data/DataManager.h"
#include "src/shell/Data/UserData.h"

namespace fuzz {

struct SaveGame {
    std::unique_ptr<engine::World> world;
    DataManager* data = nullptr;
    UserData* user = nullptr;

    SaveGame(const engine::WorldSettings& settings, ESaveType type) {
        world = std::make_unique<engine::World>(settings);
        auto* go = engine::GameObject::Create(*world, "Data");
        data = go->AddComponent<DataManager>();
        user = go->AddComponent<UserData>();
        user->LevelConfig = std::make_shared<Pelmora::LevelConfigSO>();
        for (const char* id : {"Tom", "Doll2", "Sun"})
            user->LevelConfig->Levels.push_back({static_cast<int>(user->LevelConfig->Levels.size()), id, nullptr, "", "", {}});
        data->SaveType = type;
        data->GameDatasList = {engine::Ref<GameData>(user)};
        engine::PlayerPrefs::Store();  // loads the preference file, as the engine does before any scene
    }
    ~SaveGame() { ServiceLocator::Clear(); }
    SaveGame(const SaveGame&) = delete;
    SaveGame& operator=(const SaveGame&) = delete;

    // Registers the data service, which creates or loads the record and stores it.
    void Start() { ServiceLocator::Register<IDataManager>(data); }

    std::string SaveFile() const { return data->FilePath(UserData::kDataKey); }
    std::string Record() const { return engine::JsonUtility::ToJson(user->Data); }

    // Plays as a player would: completes each of the first `levels` levels and unlocks the next.
    void Play(int levels) {
        for (int i = 0; i < levels && i < static_cast<int>(user->LevelConfig->Levels.size()); ++i) {
            const std::string& id = user->LevelConfig->Levels[i].LevelId;
            user->SaveLevelCompletion(id);
            user->UnlockNextLevel(id);
        }
    }
};

}  // namespace fuzz

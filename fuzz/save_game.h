#pragma once
// One run of the game's save code on a data folder, for the save fuzz targets and their seeds: a
// boot object with the data service and the player's data over a three-level table, started the way
// the service installer starts it.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/storage/json.h"
#include "platform/storage/prefs.h"
#include "platform/storage/text.h"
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

// What both save targets demand of a start on a stored record. `store` puts the input where the
// back end keeps the record; `kept` gives the bytes kept aside, or nothing when nothing was;
// `holds` is the record the input holds, read without the data service, or nothing.
//  - A record that the input holds loads as it is (with the first level unlocked), with no error.
//  - Any other input is kept aside byte for byte, logs one error and gives a new player's record.
//  - Either way a restart loads what was stored unchanged, the kept bytes included, with no error.
inline void CheckStartAndRestart(const engine::WorldSettings& settings, ESaveType type, const engine::Bytes& input,
                                 const std::optional<UserSaveData>& holds, const std::function<void(SaveGame&)>& store,
                                 const std::function<std::optional<engine::Bytes>(SaveGame&)>& kept) {
    engine::LogCapture log;
    std::string loaded;
    {
        SaveGame game(settings, type);
        store(game);
        game.Start();
        loaded = game.Record();
        const std::optional<engine::Bytes> keptBytes = kept(game);
        if (holds) {
            UserSaveData expected = *holds;
            if (std::find(expected.UnlockedLevel.begin(), expected.UnlockedLevel.end(), "Tom") == expected.UnlockedLevel.end())
                expected.UnlockedLevel.push_back("Tom");
            FUZZ_EXPECT(!keptBytes, "a readable record was kept aside");
            FUZZ_EXPECT(loaded == engine::JsonUtility::ToJson(expected), "the input holds " + engine::JsonUtility::ToJson(expected) +
                                                                             ", the game loaded " + loaded);
            FUZZ_EXPECT(log.Errors().empty(), "a record that loads logs no error: " + log.Errors().front());
        } else {
            FUZZ_EXPECT(keptBytes == input, "an unreadable record was not kept aside byte for byte");
            FUZZ_EXPECT(log.Errors().size() == 1, "an unreadable record logs one error");
            const UserSaveData& d = game.user->Data;
            FUZZ_EXPECT(d.UnlockedLevel.size() == 1 && d.CompletedLevels.empty() && d.IsMusicOn,
                        "an unreadable record starts a new player's record, not " + loaded);
        }
    }
    const size_t errors = log.Errors().size();
    SaveGame again(settings, type);
    again.Start();
    FUZZ_EXPECT(again.Record() == loaded, "stored " + loaded + ", loaded back " + again.Record());
    if (!holds) FUZZ_EXPECT(kept(again) == input, "the kept bytes did not survive a restart");
    FUZZ_EXPECT(log.Errors().size() == errors, "the restart logged an error: " + log.Errors().back());
}

}  // namespace fuzz

// Saving and loading the player's record through the data service, in both back ends.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/shell/Data/DataManager.h"
#include "src/shell/Data/UserData.h"

namespace {

namespace fs = std::filesystem;

// A world built by hand, without the boot scene, holding one object with both the data manager and
// the player's record, so a timed loop can save or load at once. The folder carries the process id
// and is emptied first, so each fixture starts without a leftover record.
struct SaveWorld {
    std::string folder;
    std::unique_ptr<engine::World> world;
    DataManager* data = nullptr;
    UserData* user = nullptr;

    explicit SaveWorld(ESaveType type) {
        folder = (fs::temp_directory_path() / ("pelmora-save-bench-" + std::to_string(::getpid()))).string();
        fs::remove_all(folder);
        engine::WorldSettings settings;
        settings.persistentDataPath = folder;
        world = std::make_unique<engine::World>(settings);
        auto* go = engine::GameObject::Create(*world, "Data");
        data = go->AddComponent<DataManager>();
        user = go->AddComponent<UserData>();
        user->LevelConfig = std::make_shared<Pelmora::LevelConfigSO>();
        for (int i = 0; i < 26; ++i)
            user->LevelConfig->Levels.push_back({i, "Level" + std::to_string(i), nullptr, "", "", {}});
        data->SaveType = type;
        data->GameDatasList = {engine::Ref<GameData>(user)};
        ServiceLocator::Register<IDataManager>(data);
        // A player well into the game: every level unlocked, most completed.
        for (int i = 0; i < 26; ++i) {
            user->UnlockLevel("Level" + std::to_string(i));
            // Indices 0 to 19 are completed and 20 to 25 only unlocked, so the record holds both
            // kinds of level. The names must match those given to the level table above.
            if (i < 20) user->SaveLevelCompletion("Level" + std::to_string(i));
        }
    }
    ~SaveWorld() {
        // The locator goes first because it was given a pointer to a component the world owns. The
        // folder goes last, once the world that was set to write there is gone.
        ServiceLocator::Clear();
        world.reset();
        fs::remove_all(folder);
    }
};

void BM_SaveRecord(benchmark::State& state) {
    // The benchmark's argument, 0 or 1, is cast straight to the save type, so each back end gets
    // its own row of figures.
    SaveWorld w(static_cast<ESaveType>(state.range(0)));
    for (auto _ : state) w.user->SaveData();
}
BENCHMARK(BM_SaveRecord)->Arg(0)->Arg(1)->ArgName("file")->Unit(benchmark::kMicrosecond);

void BM_LoadRecord(benchmark::State& state) {
    SaveWorld w(static_cast<ESaveType>(state.range(0)));
    for (auto _ : state) {
        w.user->LoadData();
        benchmark::DoNotOptimize(w.user->Data.CompletedLevels.size());
    }
}
BENCHMARK(BM_LoadRecord)->Arg(0)->Arg(1)->ArgName("file")->Unit(benchmark::kMicrosecond);

}  // namespace

// The whole road with the end-to-end suite's test level: boot, loading, app-open, home, the tile,
// the level's four steps through the simulated pointer, the win popup. Reported as frames of the
// game per second of wall time.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/boot/GameContent.h"
#include "content/playthrough/PlaythroughRunner.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/services/Firebase/RemoteConfigManager.h"
#include "tests/endtoend/RoadTestLevel.h"

namespace {

void BM_RoadBootToWin(benchmark::State& state) {
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("pelmora-road-bench-" + std::to_string(::getpid()))).string();
    int64_t frames = 0;
    double gameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        RemoteConfigManager::ResetToDefaults();
        engine::LogSink::Clear();
        state.ResumeTiming();
        {
            engine::WorldSettings settings;
            settings.persistentDataPath = dir;
            engine::World world(settings);
            content::GameSettings game;
            game.levels = {roadtest::Entry()};
            content::InstallGame(world, game);
            content::StartGame(world);
            content::PlaythroughRunner run(world);
            bool ok = run.WaitForHome() && run.TapLevelTile(roadtest::kLevelId) &&
                      run.PlayLevel(roadtest::kLevelId, roadtest::Playthrough());
            if (!ok) state.SkipWithError("the test level was not won");
            frames += world.frameCount();
            gameSeconds += world.time();
        }
        state.PauseTiming();
        ServiceLocator::Clear();
        engine::LogSink::Clear();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(dir);
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["frames_per_run"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["game_s_per_run"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RoadBootToWin)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

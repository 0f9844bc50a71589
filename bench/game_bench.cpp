// The whole game headless, as pelmora plays it: boot, loading, app-open, home, then every level of
// the table from a fresh save to the last win popup (next on each win popup, home after the last).
// Reported per run: frames, seconds of game time, and game time over wall time (how many times
// faster than a phone the game runs here). Beside it, each level alone (from boot, its tile, its
// playthrough to the win popup), with the wall time per frame of the level itself, to find the
// heaviest level.
//
//     scripts/bench --benchmark_filter=WholeGame
//     scripts/bench --benchmark_filter=Level/
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "content/boot/GameContent.h"
#include "content/levels/LevelTable.h"
#include "content/playthrough/PlaythroughRunner.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/services/Firebase/RemoteConfigManager.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

std::string DataDir(const char* what) {
    return (std::filesystem::temp_directory_path() / ("pelmora-" + std::string(what) + "-" + std::to_string(::getpid())))
        .string();
}

// A fresh world with the game installed and booting, the save folder emptied first.
struct Game {
    explicit Game(const std::string& dir) : world(Settings(dir)) {
        content::GameSettings game;
        content::InstallGame(world, game);
        content::StartGame(world);
    }
    ~Game() { engine::LogSink::Clear(); }
    static engine::WorldSettings Settings(const std::string& dir) {
        std::filesystem::remove_all(dir);
        RemoteConfigManager::ResetToDefaults();
        engine::LogSink::Clear();
        engine::WorldSettings s;
        s.persistentDataPath = dir;
        return s;
    }
    engine::World world;
};

// Plays every level of the table in order; false (with the failure as the error) when one is not won.
bool PlayTable(content::PlaythroughRunner& run, std::string& error) {
    const std::vector<content::LevelEntry>& levels = content::ShippedLevels();
    if (auto r = run.WaitForHome(); !r) {
        error = r.error;
        return false;
    }
    for (size_t i = 0; i < levels.size(); ++i) {
        if (i == 0)
            if (auto r = run.TapLevelTile(levels[i].id); !r) {
                error = r.error;
                return false;
            }
        if (auto r = run.PlayLevel(levels[i].id, levels[i].playthrough()); !r) {
            error = r.error;
            return false;
        }
        const bool last = i + 1 == levels.size();
        if (auto r = run.ChooseOnWinPopup(last ? content::PlaythroughRunner::WinChoice::Home
                                               : content::PlaythroughRunner::WinChoice::Next);
            !r) {
            error = r.error;
            return false;
        }
    }
    return true;
}

void BM_WholeGame(benchmark::State& state) {
    const std::string dir = DataDir("game-bench");
    int64_t frames = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            Game game(dir);
            content::PlaythroughRunner run(game.world, kDt);
            std::string error;
            if (!PlayTable(run, error)) state.SkipWithError(error.c_str());
            frames += game.world.frameCount();
            gameSeconds += game.world.time();
        }
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        ServiceLocator::Clear();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(dir);
    state.counters["levels"] = static_cast<double>(content::ShippedLevels().size());
    state.counters["frames_per_run"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["game_s_per_run"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["game_time_over_wall_time"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMillisecond)->UseRealTime();

// One level from boot: its tile (unlocked through the rewarded advertisement when it is not the
// first), its playthrough to the win popup. Timed: the level itself, from the tap on its tile.
void BM_Level(benchmark::State& state, size_t row) {
    const content::LevelEntry& level = content::ShippedLevels()[row];
    const std::string dir = DataDir("level-bench");
    int64_t frames = 0;
    double wallSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Game game(dir);
            content::PlaythroughRunner run(game.world, kDt);
            bool ok = static_cast<bool>(run.WaitForHome());
            state.ResumeTiming();
            const int64_t before = game.world.frameCount();
            const auto start = std::chrono::steady_clock::now();
            ok = ok && run.TapLevelTile(level.id) && run.PlayLevel(level.id, level.playthrough());
            wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            frames += game.world.frameCount() - before;
            state.PauseTiming();
            if (!ok) state.SkipWithError(("level '" + level.id + "' was not won").c_str());
        }
        ServiceLocator::Clear();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(dir);
    state.counters["frames_per_run"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["us_per_frame"] = frames > 0 ? wallSeconds * 1e6 / static_cast<double>(frames) : 0;
}

[[maybe_unused]] const bool kLevelsRegistered = [] {
    const auto& levels = content::ShippedLevels();
    for (size_t row = 0; row < levels.size(); ++row)
        benchmark::RegisterBenchmark(("BM_Level/" + levels[row].id).c_str(), BM_Level, row)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    return true;
}();

}  // namespace

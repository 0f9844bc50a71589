// The whole road with the end-to-end suite's test level: boot, loading, app-open, home, the tile,
// the level's four steps through the simulated pointer, the win popup. Reported as frames of the
// game per second of wall time, and as the multiple of real time the game runs at.
//
// BM_RoadBootToWin plays it with the playthrough runner (the driver reads the world between
// frames). BM_RoadReplayBootToWin replays the pointer the runner produced, frame by frame, with no
// driver at all: only the game and the engine run, which is what a headless level costs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/boot/GameContent.h"
#include "content/playthrough/PlaythroughRunner.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/services/Firebase/RemoteConfigManager.h"
#include "src/shell/UI/Core/IUIManager.h"
#include "src/shell/UI/WinPopup/WinPopup.h"
#include "tests/endtoend/RoadTestLevel.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// The data folder lives in memory where the system offers it (/dev/shm), so that the figures are
// the game's and the engine's, not the flushes to a shared disk of the few saves a run makes.
std::string DataDir() {
    std::error_code ec;
    const std::filesystem::path shm = "/dev/shm";
    const auto base = std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
    return (base / ("pelmora-road-bench-" + std::to_string(::getpid()))).string();
}

// Everything a run leaves behind outside its world.
void ResetProcessState(const std::string& dir) {
    std::filesystem::remove_all(dir);
    RemoteConfigManager::ResetToDefaults();
    ServiceLocator::Clear();
    engine::LogSink::Clear();
}

engine::WorldSettings Settings(const std::string& dir) {
    engine::WorldSettings settings;
    settings.persistentDataPath = dir;
    return settings;
}

void Boot(engine::World& world) {
    content::GameSettings game;
    game.levels = {roadtest::Entry()};
    content::InstallGame(world, game);
    content::StartGame(world);
}

bool Won() {
    IUIManager* ui = ServiceLocator::Get<IUIManager>();
    auto* popup = ui ? ui->GetPopup<Pelmora::WinPopup>() : nullptr;
    return popup && popup->IsShowing();
}

void BM_RoadBootToWin(benchmark::State& state) {
    const std::string dir = DataDir();
    int64_t frames = 0;
    double gameSeconds = 0, realSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ResetProcessState(dir);
        state.ResumeTiming();
        {
            engine::World world(Settings(dir));
            Boot(world);
            content::PlaythroughRunner run(world);
            bool ok = run.WaitForHome() && run.TapLevelTile(roadtest::kLevelId) &&
                      run.PlayLevel(roadtest::kLevelId, roadtest::Playthrough());
            if (!ok) state.SkipWithError("the test level was not won");
            frames += world.frameCount();
            gameSeconds += world.time();
            realSeconds += world.unscaledTime();
        }
        state.PauseTiming();
        ResetProcessState(dir);
        state.ResumeTiming();
    }
    std::filesystem::remove_all(dir);
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["x_real_time"] = benchmark::Counter(realSeconds, benchmark::Counter::kIsRate);
    state.counters["frames_per_run"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["game_s_per_run"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RoadBootToWin)->Unit(benchmark::kMillisecond)->UseRealTime();

// The pointer as the Input phase saw it in one frame.
struct PointerFrame {
    int64_t frame = 0;
    bool down = false, up = false;
    engine::Vector2 position;
};

// Notes the applied pointer of every frame; it reads and changes nothing else.
class PointerRecorder : public engine::WorldSystem {
public:
    explicit PointerRecorder(engine::World& world) : world_(world) {}
    void OnPhase(engine::FramePhase phase) override {
        if (phase != engine::FramePhase::Input) return;
        frames.push_back({world_.frameCount(), engine::Input::GetMouseButtonDown(0), engine::Input::GetMouseButtonUp(0),
                          engine::Input::mousePosition().xy()});
    }
    std::vector<PointerFrame> frames;

private:
    engine::World& world_;
};

// One run with the runner, recording its pointer; the frame count it took.
int64_t Record(const std::string& dir, std::vector<PointerFrame>& out) {
    ResetProcessState(dir);
    int64_t frames = 0;
    {
        engine::World world(Settings(dir));
        auto& recorder = world.System<PointerRecorder>();
        Boot(world);
        content::PlaythroughRunner run(world);
        bool ok = run.WaitForHome() && run.TapLevelTile(roadtest::kLevelId) &&
                  run.PlayLevel(roadtest::kLevelId, roadtest::Playthrough());
        if (ok) {
            out = recorder.frames;
            frames = world.frameCount();
        }
    }
    ResetProcessState(dir);
    return frames;
}

void BM_RoadReplayBootToWin(benchmark::State& state) {
    const std::string dir = DataDir();
    std::vector<PointerFrame> input;
    const int64_t recordedFrames = Record(dir, input);
    if (recordedFrames == 0) {
        state.SkipWithError("the recording run did not win the test level");
        return;
    }
    int64_t frames = 0;
    double realSeconds = 0;
    for (auto _ : state) {
        bool won = false;
        {
            engine::World world(Settings(dir));
            world.System<PointerRecorder>();  // the same systems, in the same order, as the recording
            Boot(world);
            size_t next = 0;
            engine::Vector2 at = engine::Input::mousePosition().xy();
            while (world.frameCount() < recordedFrames) {
                const int64_t frame = world.frameCount() + 1;
                while (next < input.size() && input[next].frame < frame) ++next;
                if (next < input.size() && input[next].frame == frame) {
                    const PointerFrame& p = input[next];
                    if (p.down) {
                        engine::PointerDriver::Press(p.position);
                    } else {
                        if (p.position.x != at.x || p.position.y != at.y) engine::PointerDriver::Move(p.position);
                        if (p.up) engine::PointerDriver::Release();
                    }
                    at = p.position;
                }
                world.Step(kDt);
            }
            won = Won();
            frames += world.frameCount();
            realSeconds += world.unscaledTime();
        }
        state.PauseTiming();
        ResetProcessState(dir);
        if (!won) state.SkipWithError("the replay did not reach the win popup");
        state.ResumeTiming();
        if (!won) break;
    }
    std::filesystem::remove_all(dir);
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["x_real_time"] = benchmark::Counter(realSeconds, benchmark::Counter::kIsRate);
    state.counters["frames_per_run"] = benchmark::Counter(static_cast<double>(recordedFrames));
}
BENCHMARK(BM_RoadReplayBootToWin)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

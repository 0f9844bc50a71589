// One frame of the maze test level mid-maze (a runner on its way along its path), from boot: the
// whole World::Step, and the game's own per-frame handlers of that frame (Update, LateUpdate and
// FixedUpdate of every enabled game component on an active object, the platform's own components
// left out). The game code's share of the frame is the second time over the first.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/boot/GameContent.h"
#include "content/playthrough/PlaythroughRunner.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/services/Firebase/RemoteConfigManager.h"
#include "src/steps/Template/MazeUnit.h"
#include "tests/endtoend/TemplateTestLevels.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
const std::string kLevel = "MazeTest";

// A booted game in the maze test level, past the start-level screen, the loser on its way (its
// path takes 0.9 s: a benchmark builds a new one when it has arrived).
class MidMaze {
public:
    MidMaze() {
        dir_ = (std::filesystem::temp_directory_path() / ("pelmora-maze-bench-" + std::to_string(::getpid()))).string();
        std::filesystem::remove_all(dir_);
        RemoteConfigManager::ResetToDefaults();
        engine::LogSink::Clear();
        engine::WorldSettings settings;
        settings.persistentDataPath = dir_;
        world_ = std::make_unique<engine::World>(settings);
        content::GameSettings game;
        game.levels = {templatetest::MazeEntry()};
        content::InstallGame(*world_, game);
        content::StartGame(*world_);
        content::PlaythroughRunner run(*world_, kDt);
        content::Playthrough p;
        p.Wait(3.5f).TapWhenStill("Steps/Maze/Loser");  // the start-level screen is tapped away first
        ok_ = run.WaitForHome() && run.TapLevelTile(kLevel) && run.Play(kLevel, p);
        world_->Step(kDt);  // the runner is on its way
        Pelmora::LevelController* level = run.Level();
        engine::Transform* loser = level ? level->transform().Find("Steps/Maze/Loser") : nullptr;
        loser_ = loser ? loser->GetComponent<Pelmora::MazeUnit>() : nullptr;
        ok_ = ok_ && loser_ && loser_->IsRunning();
    }
    ~MidMaze() {
        world_.reset();
        ServiceLocator::Clear();
        engine::LogSink::Clear();
        std::filesystem::remove_all(dir_);
    }
    bool ok() const { return ok_; }
    bool running() const { return loser_ && loser_->IsRunning(); }
    engine::World& world() { return *world_; }

    // The game's components that take part in this frame.
    std::vector<engine::Component*> GameComponents() const {
        std::vector<engine::Component*> out;
        world_->VisitObjects(false, [&](engine::GameObject& g) {
            for (const auto& c : g.components()) {
                const std::string type = engine::TypeFullName(typeid(*c));
                const std::string space = type.substr(0, type.find_first_of(".:"));
                if (c->enabled() && space != "engine" && space != "spine" && space != "sdk") out.push_back(c.get());
            }
            return true;
        });
        return out;
    }

private:
    std::string dir_;
    std::unique_ptr<engine::World> world_;
    engine::Ref<Pelmora::MazeUnit> loser_;
    bool ok_ = false;
};

void BM_MazeFrameWhileARunnerRuns(benchmark::State& state) {
    auto maze = std::make_unique<MidMaze>();
    int64_t levels = 1;
    for (auto _ : state) {
        if (!maze->running()) {
            state.PauseTiming();
            maze.reset();
            maze = std::make_unique<MidMaze>();
            ++levels;
            state.ResumeTiming();
        }
        if (!maze->ok()) {
            state.SkipWithError("the maze level did not reach a running runner");
            break;
        }
        maze->world().Step(kDt);
    }
    state.counters["levels_built"] = static_cast<double>(levels);
}
BENCHMARK(BM_MazeFrameWhileARunnerRuns)->Unit(benchmark::kMicrosecond)->Iterations(5000);

void BM_MazeFrameGameHandlers(benchmark::State& state) {
    MidMaze maze;
    if (!maze.ok()) {
        state.SkipWithError("the maze level did not reach a running runner");
        return;
    }
    maze.world().Step(kDt);  // the clock as in a frame
    std::vector<engine::Component*> game = maze.GameComponents();
    // A frame at 1/60 s runs 5 fixed steps of 0.02 s every 6 frames.
    int64_t frame = 0;
    for (auto _ : state) {
        if (++frame % 6 != 0)
            for (engine::Component* c : game) c->FixedUpdate();
        for (engine::Component* c : game) c->Update();
        for (engine::Component* c : game) c->LateUpdate();
    }
    state.counters["game_components"] = static_cast<double>(game.size());
}
BENCHMARK(BM_MazeFrameGameHandlers)->Unit(benchmark::kMicrosecond)->Iterations(5000);

}  // namespace

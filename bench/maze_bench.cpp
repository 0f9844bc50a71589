// One frame of the maze test level mid-maze (a runner on its way along its path), from boot: the
// whole World::Step, and the game's own per-frame handlers of that frame (Update, LateUpdate and
// FixedUpdate of every enabled game component on an active object, the platform's own components
// left out). The game code's share of the frame is the second time over the first.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/LevelFrame.h"
#include "src/steps/Template/MazeUnit.h"
#include "tests/endtoend/TemplateTestLevels.h"

namespace {

// A booted game in the maze test level, past the start-level screen, the loser on its way (its
// path takes 0.9 s: a benchmark builds a new one when it has arrived).
class MidMaze {
public:
    MidMaze() : frame_(templatetest::MazeEntry(), Opening()) {
        frame_.world().Step(bench::kFrameDt);  // the runner is on its way
        engine::Transform* loser = frame_.Find("Steps/Maze/Loser");
        loser_ = loser ? loser->GetComponent<Pelmora::MazeUnit>() : nullptr;
        ok_ = frame_.ok() && loser_ && loser_->IsRunning();
    }
    bool ok() const { return ok_; }
    bool running() const { return loser_ && loser_->IsRunning(); }
    engine::World& world() { return frame_.world(); }
    std::vector<engine::Component*> GameComponents() const { return frame_.GameComponents(); }

private:
    static content::Playthrough Opening() {
        content::Playthrough p;
        p.Wait(3.5f).TapWhenStill("Steps/Maze/Loser");  // the start-level screen is tapped away first
        return p;
    }
    bench::LevelFrame frame_;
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
        maze->world().Step(bench::kFrameDt);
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
    maze.world().Step(bench::kFrameDt);  // the clock as in a frame
    std::vector<engine::Component*> game = maze.GameComponents();
    int64_t frame = 0;
    for (auto _ : state) bench::LevelFrame::RunGameHandlers(game, ++frame);
    state.counters["game_components"] = static_cast<double>(game.size());
}
BENCHMARK(BM_MazeFrameGameHandlers)->Unit(benchmark::kMicrosecond)->Iterations(5000);

}  // namespace

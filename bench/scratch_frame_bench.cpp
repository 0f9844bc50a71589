// One frame of the scratch test level mid-scratch, from boot: the sponge held on the mud and moved
// a stride each frame, stamping the mask, with the scrub animation running. Timed as the whole
// frame (the pointer's move and World::Step), and as the game's own per-frame handlers of that
// frame alone; the game code's share of the frame is the second time over the first. The mud never
// reads clean (its threshold is above 1), so the step keeps scratching for as long as it is timed.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/LevelFrame.h"
#include "platform/input/gestures.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Scratch/ScratchHandler.h"
#include "tests/endtoend/ScratchTestLevel.h"

namespace {

constexpr float kStride = 0.2f;  // world units the tip moves a frame, as the playthrough rubs

class MidScratch {
public:
    MidScratch() : frame_(scratchtest::Entry(2.0f), Opening()), gestures_(frame_.world(), bench::kFrameDt) {
        engine::Transform* sponge = frame_.Find(scratchtest::names::kSponge);
        engine::Transform* mud = frame_.Find(scratchtest::names::kMudPath);
        mud_ = mud ? mud->GetComponent<Pelmora::ScratchHandler>() : nullptr;
        if (!frame_.ok() || !sponge || !mud_) return;
        centre_ = {mud->position().x, mud->position().y};
        gestures_.Press(engine::Gestures::PointOf(sponge->gameObject()));
        gestures_.MoveTo(centre_, 20);
        for (int i = 0; i < 30; ++i) Frame();
        ok_ = mud_->ScratchProgress() > 0;
    }
    bool ok() const { return ok_; }
    // One frame: the pointer a stride further along a short back-and-forth over the mud.
    void Frame() {
        const float x = centre_.x + kStride * static_cast<float>((step_ % 8) < 4 ? step_ % 4 : 4 - step_ % 4) - 0.4f;
        ++step_;
        gestures_.MoveTo({x, centre_.y}, 1);
    }
    engine::World& world() { return frame_.world(); }
    std::vector<engine::Component*> GameComponents() const { return frame_.GameComponents(); }

private:
    static content::Playthrough Opening() {
        content::Playthrough p;
        p.TapItem(0).Wait(1.0f);  // the sponge slides in from the bar
        return p;
    }
    bench::LevelFrame frame_;
    engine::Gestures gestures_;
    engine::Ref<Pelmora::ScratchHandler> mud_;
    engine::Vector2 centre_;
    int step_ = 0;
    bool ok_ = false;
};

void BM_ScratchFrameWhileScrubbing(benchmark::State& state) {
    MidScratch scratch;
    if (!scratch.ok()) {
        state.SkipWithError("the scratch level did not reach a scrubbing sponge");
        return;
    }
    for (auto _ : state) scratch.Frame();
}
BENCHMARK(BM_ScratchFrameWhileScrubbing)->Unit(benchmark::kMicrosecond)->Iterations(5000);

void BM_ScratchFrameGameHandlers(benchmark::State& state) {
    MidScratch scratch;
    if (!scratch.ok()) {
        state.SkipWithError("the scratch level did not reach a scrubbing sponge");
        return;
    }
    std::vector<engine::Component*> game = scratch.GameComponents();
    int64_t frame = 0;
    for (auto _ : state) bench::LevelFrame::RunGameHandlers(game, ++frame);
    state.counters["game_components"] = static_cast<double>(game.size());
}
BENCHMARK(BM_ScratchFrameGameHandlers)->Unit(benchmark::kMicrosecond)->Iterations(5000);

}  // namespace

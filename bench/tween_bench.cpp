// 10,000 running tweens advanced by one frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/world.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_system.h"

namespace {

constexpr int kTweens = 10000;

struct TweenWorld {
    engine::World world;
    TweenWorld() {
        for (int i = 0; i < kTweens; ++i) {
            auto* go = engine::GameObject::Create(world, "T");
            engine::Tween::Move(go->transform(), {float(i % 100), float(i / 100), 0}, 1.0f + (i % 7) * 0.1f)
                .SetEase(i % 2 ? engine::Ease::OutBack : engine::Ease::OutQuad)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
        world.Step(1.0f / 60.0f);  // every tween has begun
    }
};

// The tween pass alone.
void BM_Tween_10000Running_OneFrame(benchmark::State& state) {
    TweenWorld w;
    auto& system = w.world.System<engine::TweenSystem>();
    for (auto _ : state) system.OnPhase(engine::FramePhase::Tweens);
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Tween_10000Running_OneFrame)->Unit(benchmark::kMicrosecond);

// A whole frame of a world whose only work is those tweens.
void BM_WorldStep_With10000Tweens(benchmark::State& state) {
    TweenWorld w;
    for (auto _ : state) w.world.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_WorldStep_With10000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace

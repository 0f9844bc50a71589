// 10,000 running tweens advanced by one frame; and the same tween on a Transform and on a plain
// value, whose ratio is what acting on an engine object costs on top of the tween itself.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/world.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_system.h"

namespace {

constexpr int kTweens = 10000;

engine::Vector3 EndOf(int i) { return {float(i % 100), float(i / 100), 0}; }
float DurationOf(int i) { return 1.0f + (i % 7) * 0.1f; }

struct TweenWorld {
    engine::World world;
    TweenWorld() {
        for (int i = 0; i < kTweens; ++i) {
            auto* go = engine::GameObject::Create(world, "T");
            engine::Tween::Move(go->transform(), EndOf(i), DurationOf(i))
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

// The pair: one tween pass over 10,000 moves of a root Transform...
void BM_TweenPass_TransformTarget(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < kTweens; ++i) {
        auto* go = engine::GameObject::Create(world, "T");
        engine::Tween::Move(go->transform(), EndOf(i), DurationOf(i)).SetLoops(-1, engine::LoopType::Yoyo);
    }
    world.Step(1.0f / 60.0f);
    auto& system = world.System<engine::TweenSystem>();
    for (auto _ : state) system.OnPhase(engine::FramePhase::Tweens);
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenPass_TransformTarget)->Unit(benchmark::kMicrosecond);

// ...and over the same 10,000 moves of plain values through a getter and a setter.
void BM_TweenPass_ValueTarget(benchmark::State& state) {
    engine::World world;
    std::vector<engine::Vector3> values(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        engine::Vector3* v = &values[static_cast<size_t>(i)];
        engine::Tween::Value([v] { return *v; }, [v](engine::Vector3 x) { *v = x; }, EndOf(i), DurationOf(i))
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    world.Step(1.0f / 60.0f);
    auto& system = world.System<engine::TweenSystem>();
    for (auto _ : state) system.OnPhase(engine::FramePhase::Tweens);
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenPass_ValueTarget)->Unit(benchmark::kMicrosecond);

}  // namespace

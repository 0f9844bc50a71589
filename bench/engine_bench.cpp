// One frame of a world of 1,000 objects with three components each, every one with a trivial Update.
#include <benchmark/benchmark.h>

#include "platform/engine/world.h"

namespace {
struct Tick : engine::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

void BM_StepThousandObjects(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 1000; ++i) {
        auto* g = engine::GameObject::Create(world, "Obj");
        g->AddComponent<Tick>();
        g->AddComponent<Tick>();
        g->AddComponent<Tick>();
    }
    world.Step();  // start pass
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * 3000);
}
BENCHMARK(BM_StepThousandObjects)->Unit(benchmark::kMicrosecond);
}  // namespace

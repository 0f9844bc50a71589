// One frame of the engine's own passes: a world of 1,000 objects with three components each, every
// one with a trivial Update; and worlds where only some components have a per-frame handler, whose
// cost should follow the handlers, not the objects.
#include <benchmark/benchmark.h>

#include "platform/engine/world.h"

namespace {
struct Tick : engine::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

// A component with state and a creation handler but no per-frame work, as most of a scene is.
struct Idle : engine::Component {
    int value = 0;
    void Awake() override { value = 1; }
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

// Args: objects, of which this many carry a per-frame handler (the others an idle component).
// Half of the objects sit one level below a parent, so the activity of the hierarchy matters.
void BM_StepObjectsSomeWithUpdate(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const int withUpdate = static_cast<int>(state.range(1));
    engine::World world;
    engine::Transform* parent = nullptr;
    const int every = objects / withUpdate;
    for (int i = 0; i < objects; ++i) {
        auto* g = engine::GameObject::Create(world, "Obj", i % 2 ? parent : nullptr);
        if (i % 2 == 0) parent = &g->transform();
        if (i % every == 0) g->AddComponent<Tick>();
        else g->AddComponent<Idle>();
    }
    world.Step();  // start pass
    for (auto _ : state) world.Step(1.0f / 60.0f);
    state.counters["objects"] = objects;
    state.counters["with_update"] = withUpdate;
}
BENCHMARK(BM_StepObjectsSomeWithUpdate)
    ->Args({1000, 50})
    ->Args({10000, 50})
    ->Args({1000, 500})
    ->Unit(benchmark::kMicrosecond);
}  // namespace

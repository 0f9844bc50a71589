// EventBus::Raise delivering one record to 10 listeners (member functions bound to components).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/world.h"
#include "src/framework/EventBus/EventBus.h"

namespace {

struct BenchEvent : IEvent {
    int value = 1;
};

struct BenchListener : engine::Component {
    int64_t sum = 0;
    void OnEvent(BenchEvent e) { sum += e.value; }
};

void BM_EventBusRaiseTo10Listeners(benchmark::State& state) {
    engine::World world;
    auto* bus = engine::GameObject::Create(world, "Bus")->AddComponent<EventBus>();
    std::vector<BenchListener*> listeners;
    for (int i = 0; i < 10; ++i) {
        auto* l = engine::GameObject::Create(world, "Listener")->AddComponent<BenchListener>();
        bus->AddListener(engine::Action<BenchEvent>::Bind(l, &BenchListener::OnEvent));
        listeners.push_back(l);
    }
    for (auto _ : state) bus->Raise(BenchEvent{});
    int64_t total = 0;
    for (auto* l : listeners) total += l->sum;
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_EventBusRaiseTo10Listeners);

}  // namespace

// EventBus::Raise delivering one record to 10 listeners (member functions bound to components),
// beside the same 10 calls made by a plain loop over a vector of std::function: the ratio of the
// two is the price of the bus's guarantees (type lookup, dead-target skip, live-list check).
#include <benchmark/benchmark.h>

#include <functional>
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

std::vector<BenchListener*> MakeListeners(engine::World& world) {
    std::vector<BenchListener*> listeners;
    for (int i = 0; i < 10; ++i)
        listeners.push_back(engine::GameObject::Create(world, "Listener")->AddComponent<BenchListener>());
    return listeners;
}

int64_t Total(const std::vector<BenchListener*>& listeners) {
    int64_t total = 0;
    for (auto* l : listeners) total += l->sum;
    return total;
}

void BM_EventBusRaiseTo10Listeners(benchmark::State& state) {
    engine::World world;
    auto* bus = engine::GameObject::Create(world, "Bus")->AddComponent<EventBus>();
    auto listeners = MakeListeners(world);
    for (auto* l : listeners) bus->AddListener(engine::Action<BenchEvent>::Bind(l, &BenchListener::OnEvent));
    for (auto _ : state) bus->Raise(BenchEvent{});
    benchmark::DoNotOptimize(Total(listeners));
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_EventBusRaiseTo10Listeners);

// The yardstick: the same listeners called through a vector of std::function.
void BM_PlainFunctionLoopTo10Listeners(benchmark::State& state) {
    engine::World world;
    auto listeners = MakeListeners(world);
    std::vector<std::function<void(BenchEvent)>> handlers;
    for (auto* l : listeners) handlers.emplace_back([l](BenchEvent e) { l->OnEvent(e); });
    for (auto _ : state) {
        const BenchEvent e{};
        for (auto& h : handlers) h(e);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(Total(listeners));
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_PlainFunctionLoopTo10Listeners);

}  // namespace

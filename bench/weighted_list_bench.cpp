// WeightedList: a draw costs the same whatever the item count (one or two numbers from the alias
// table); a change rebuilds the table in time proportional to the count.
#include <benchmark/benchmark.h>

#include "src/framework/Helper/WeightedList.h"

namespace {

// One rebuild for the whole list (adding items one by one would rebuild after each).
Framework::WeightedList<int> MakeList(int64_t count) {
    std::vector<Framework::WeightedListItem<int>> items;
    for (int i = 0; i < count; ++i) items.emplace_back(i, 1 + i % 97);
    return Framework::WeightedList<int>(items, std::make_shared<Framework::SeededWeightedRandom>(1));
}

void BM_WeightedListDraw(benchmark::State& state) {
    auto list = MakeList(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(list.Next());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WeightedListDraw)->Arg(10)->Arg(1000)->Arg(100000);

void BM_WeightedListRebuild(benchmark::State& state) {
    auto list = MakeList(state.range(0));
    int w = 1;
    for (auto _ : state) list.SetWeightAtIndex(0, 1 + (w++ % 50));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WeightedListRebuild)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);

}  // namespace

// One brush stamp on a scratch layer's mask with the erased-fraction reading that follows it, on
// masks of 64 to 512 cells a side. RealBrush keeps the brush 1 world unit across on a 4 x 4 unit
// layer, so its cells grow with the mask's resolution (about 3200 at 256 x 256); SameBrushCells
// keeps the brush at about 3200 cells whatever the mask. The time follows the brush's cells, not
// the mask's: the fraction is a kept count, never a recount.
#include <benchmark/benchmark.h>

#include "platform/engine/world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scratch/scratch_card.h"

namespace {

constexpr float kLayerUnits = 4;

struct Layer {
    engine::World world;
    scratch::ScratchCard* card = nullptr;

    Layer(int cellsPerSide, float brushRadius) {
        engine::GameObject* go = engine::GameObject::Create(world, "Mud");
        go->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite("mud", {kLayerUnits, kLayerUnits});
        card = go->AddComponent<scratch::ScratchCard>();
        card->cellsPerUnit = static_cast<float>(cellsPerSide) / kLayerUnits;
        card->brushRadius = brushRadius;
        card->inputEnabled = false;
    }
};

// Erase and restore in turn at the same spot, so that every stamp changes every cell it covers.
void Run(benchmark::State& st, float brushRadius) {
    const int n = static_cast<int>(st.range(0));
    Layer layer(n, brushRadius);
    scratch::ScratchCard& card = *layer.card;
    const engine::Vector2 centre{n * 0.5f, n * 0.5f};
    bool erase = true;
    long long cells = 0;
    for (auto _ : st) {
        card.mode = erase ? scratch::ScratchMode::Erase : scratch::ScratchMode::Restore;
        card.Stamp(centre);
        benchmark::DoNotOptimize(card.ErasedFraction());
        cells += card.lastStampCells();
        erase = !erase;
    }
    st.counters["mask_cells"] = static_cast<double>(n) * n;
    st.counters["brush_cells"] = static_cast<double>(card.lastStampCells());
    // Seconds per brush cell (printed with an SI prefix: "300p" is 0.3 ns).
    st.counters["s_per_brush_cell"] =
        benchmark::Counter(static_cast<double>(cells), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ScratchStamp_RealBrush(benchmark::State& st) { Run(st, 0.5f); }
// The brush's radius in world units that gives 32 cells on an n-cell mask (n / 4 cells a unit).
void BM_ScratchStamp_SameBrushCells(benchmark::State& st) { Run(st, 32.0f * kLayerUnits / static_cast<float>(st.range(0))); }

BENCHMARK(BM_ScratchStamp_RealBrush)->Arg(64)->Arg(128)->Arg(256)->Arg(512);
BENCHMARK(BM_ScratchStamp_SameBrushCells)->Arg(64)->Arg(128)->Arg(256)->Arg(512);

}  // namespace

// Cost of laying out a 500-cell grid (cells of 40 x 40 in a 1080-wide panel) with one forced
// rebuild; per_cell is the time per cell.
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "testkit/GlobalsGuard.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace engine;

constexpr int kCells = 500;

void BM_UiGridLayout(benchmark::State& state) {
    testkit::GlobalsGuard globals;
    auto clock = std::make_shared<ManualClock>();
    Runtime runtime(clock);
    {
        SceneManager scenes(runtime);
        SceneObject* panel = SceneObject::Create("Panel");
        auto* rect = panel->AddComponent<RectTransform>();
        rect->SetSizeDelta({1080, 1920});
        auto* grid = panel->AddComponent<ui::GridLayoutGroup>();
        grid->cellSize = {40, 40};
        grid->spacing = {4, 4};
        for (int i = 0; i < kCells; ++i) SceneObject::Create("Cell", panel)->AddComponent<RectTransform>();
        bool flip = false;
        for (auto _ : state) {
            // Alternate the cell size so every pass moves every cell.
            grid->cellSize = flip ? Vector2(40, 40) : Vector2(41, 41);
            flip = !flip;
            ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
        state.SetItemsProcessed(state.iterations() * kCells);
        state.counters["per_cell"] =
            benchmark::Counter(kCells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }
}
BENCHMARK(BM_UiGridLayout);

} // namespace

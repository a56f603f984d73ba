// Cost of opening the level select: the grid filled with every level record and scrolled to the
// current level, with the shipped 33 levels and with 3,000. The grid is virtualised, so the two
// should stay close: only the rows in view get cells. The project scope is the game's, on a test
// runtime, with the shipped view template.
#include "template/controllers/QentroLevelDataController.h"
#include "template/data/QentroUserLevelData.h"
#include "template/tables/QentroLevelBlueprint.h"
#include "template_screens/home/QentroLevelSelectScreenPresenter.h"
#include "testkit/TemplateSceneFixture.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace template_screens;

class LevelSelectProject : public testkit::TemplateSceneFixture {
public:
    explicit LevelSelectProject(int levels) {
        Start();
        auto table = Get<game_template::QentroLevelBlueprint>();
        for (int level = static_cast<int>(table->Count()) + 1; level <= levels; ++level) {
            table->Add(level, game_template::QentroLevelRecord{level, "Levels/Level1", "Level", {}, {}});
        }
        // Halfway down, so the scroll crosses rows.
        Get<game_template::QentroUserLevelData>()->CurrentLevel = levels / 2;
        select = manager->GetScreen<QentroLevelSelectScreenPresenter>();
        if (!runtime.RunUntil([&] { return select.IsCompleted(); })) throw std::runtime_error("no level select");
    }

    // An opening: the fill, then the second of the scroll when asked for.
    void Open(bool scroll) {
        auto open = manager->OpenScreen<QentroLevelSelectScreenPresenter>();
        if (!runtime.RunUntil([&] { return open.IsCompleted(); })) throw std::runtime_error("the level select did not open");
        if (scroll) runtime.RunFor(1.05f);
    }
    QentroLevelGridAdapter& Grid() {
        auto presenter = select.GetResult();
        return *presenter->CurrentTransform()->GetSceneObject()->GetComponent<QentroLevelSelectScreenView>()->LevelGridAdapter.Get();
    }

private:
    void TestBody() override {}
    engine::Task<std::shared_ptr<QentroLevelSelectScreenPresenter>> select;
};

void Measure(benchmark::State& state, bool scroll) {
    const int levels = static_cast<int>(state.range(0));
    LevelSelectProject project(levels);
    for (auto _ : state) project.Open(scroll);
    QentroLevelGridAdapter& grid = project.Grid();
    state.counters["levels"] = static_cast<double>(grid.Models().Count());
    state.counters["cells_created"] = static_cast<double>(grid.CreatedCellCount());
}

// The fill alone: every record into the grid, the cells in view bound.
void BM_FillLevelSelect(benchmark::State& state) { Measure(state, false); }
BENCHMARK(BM_FillLevelSelect)->Arg(33)->Arg(3000)->Unit(benchmark::kMillisecond);

// The fill and the one-second scroll to the current level (halfway down).
void BM_OpenLevelSelect(benchmark::State& state) { Measure(state, true); }
BENCHMARK(BM_OpenLevelSelect)->Arg(33)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace

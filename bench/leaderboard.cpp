// Cost per row of the leaderboard's rows at level 1: 18,146 rivals, each with a generated name
// (a style drawn from seven) and a random flag, beside the floor of as many rows with a fixed
// name and flag. The project scope is the game's on a test runtime, with the shipped view
// template, flags and name lists.
#include "template/data/QentroUserLevelData.h"
#include "template_screens/leaderboard/QentroLeaderBoardPopupPresenter.h"
#include "testkit/TemplateSceneFixture.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using namespace template_screens;

class LeaderboardProject : public testkit::TemplateSceneFixture {
public:
    LeaderboardProject() {
        Start();
        auto get = manager->GetScreen<QentroLeaderBoardPopupPresenter>();
        if (!runtime.RunUntil([&] { return get.IsCompleted(); })) throw std::runtime_error("no leaderboard");
        popup = get.GetResult();
    }

    std::shared_ptr<QentroLeaderBoardPopupPresenter> popup;

private:
    void TestBody() override {}
};

void BM_LeaderboardRowsOfLevel1(benchmark::State& state) {
    LeaderboardProject project;
    const int oldRank = project.popup->GetRankWithLevel(0);
    const int newRank = project.popup->GetRankWithLevel(1);
    std::size_t rows = 0;
    for (auto _ : state) {
        auto built = project.popup->BuildRows(oldRank, newRank);
        rows = built.size();
        benchmark::DoNotOptimize(built.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * rows));
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LeaderboardRowsOfLevel1)->Unit(benchmark::kMillisecond);

// The floor: the same number of rows, every one with the same name and flag.
void BM_LeaderboardFixedRows(benchmark::State& state) {
    LeaderboardProject project;
    const int oldRank = project.popup->GetRankWithLevel(0);
    const int newRank = project.popup->GetRankWithLevel(1);
    const int count = oldRank - newRank + 2 * QentroLeaderBoardPopupPresenter::IndexPadding;
    const auto flag = std::make_shared<const engine::ui::Sprite>();
    for (auto _ : state) {
        std::vector<QentroLeaderboardItemModel> built;
        built.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) built.emplace_back(newRank - 4 + i, flag, "Rival", false);
        benchmark::DoNotOptimize(built.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["rows"] = static_cast<double>(count);
}
BENCHMARK(BM_LeaderboardFixedRows)->Unit(benchmark::kMillisecond);

} // namespace

// Cost of the quest manager's tick: a frame of the template's project with a scene scope that runs
// 10 or 100 quests of four running conditions each (a start, a show, a complete and a reset
// condition), beside the same frame without quests. "per_quest" is the frame's time divided by
// the quests it ticks, the frame without quests included.
#include "engine/time/DateTime.h"
#include "foundation/di/SceneScope.h"
#include "meta/quest/QentroQuestBlueprint.h"
#include "meta/quest/QentroQuestManager.h"
#include "meta/quest/QuestInstaller.h"
#include "testkit/TemplateSceneFixture.h"
#include "testkit/TestSceneScope.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace {

// Started and shown in the first tick; then the complete and the reset handlers run on.
std::string QuestTable(int quests) {
    std::string csv =
        "Id,Name,Description,Image,Tags,Rewards,StartConditions,ShowConditions,CompleteConditions,ResetConditions,Target\n";
    for (int i = 0; i < quests; ++i) {
        csv += "q" + std::to_string(i) +
               R"(,Quest,,,Daily,"Currency:{""Id"":""Coin"",""Value"":1}","AfterTime:{""Begin"":""2020-01-01T00:00:00Z""}",)"
               R"("BeforeTime:{""End"":""2100-01-01T00:00:00Z""}","CollectCurrency:{""CurrencyId"":""Coin"",""Count"":1000000}",)"
               R"("NewDay:{}",)"
               "\n";
    }
    return csv;
}

class QuestProject : public testkit::TemplateSceneFixture {
public:
    explicit QuestProject(int quests) {
        runtime.SetUtcNow(engine::DateTime(2025, 1, 15, 12, 0, 0, engine::DateTimeKind::Utc).ToTimePoint());
        Start();
        if (quests == 0) return;
        auto read = Get<meta::QentroQuestBlueprint>()->DeserializeFromCsv(QuestTable(quests));
        read.GetResult();
        questScope = foundation::SceneScope::Load<testkit::TestSceneScope>(
            project, [](engine::di::ContainerBuilder& builder) { meta::QuestInstaller::RegisterQuestManager(builder); });
        const auto controllers = questScope->Container()->Resolve<meta::QentroQuestManager>()->GetAllControllers();
        if (static_cast<int>(controllers.size()) != quests) throw std::runtime_error("quests missing");
        runtime.Step();
    }
    ~QuestProject() override {
        if (questScope) questScope->Unload();
    }
    void Frame() { runtime.Step(); }

private:
    void TestBody() override {}
    engine::Ref<foundation::SceneScope> questScope;
};

void BM_FrameWithQuests(benchmark::State& state) {
    const int quests = static_cast<int>(state.range(0));
    QuestProject project(quests);
    for (auto _ : state) project.Frame();
    state.counters["quests"] = quests;
    if (quests > 0) {
        state.counters["per_quest"] =
            benchmark::Counter(quests, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }
}
BENCHMARK(BM_FrameWithQuests)->Arg(0)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace

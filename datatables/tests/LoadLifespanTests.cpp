// The table load's services disposed with the project while their work is out.
#include "datatables/flow/BlueprintReaderManager.h"
#include "datatables/flow/FetchBlueprintInfo.h"
#include "datatables/flow/LoadBlueprintDataSucceedSignal.h"
#include "datatables/reader/BlueprintReaderAttribute.h"
#include "datatables/reader/GenericBlueprintReaderByRow.h"
#include "datatables/tests/TableFolders.h"

#include "engine/tasks/TaskCompletionSource.h"
#include "testkit/ProjectScopeFixture.h"

#include <boost/describe.hpp>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

namespace datatables {
namespace {

struct GateRecord {
    std::string Id;
};
BOOST_DESCRIBE_STRUCT(GateRecord, (), (Id))

// A table whose read, on the worker, waits for the test to open its gate.
class GatedBlueprint : public GenericBlueprintReaderByRow<std::string, GateRecord> {
public:
    engine::Task<void> DeserializeFromCsv(std::string) override {
        const auto wait = gate;
        entered = true;
        co_await wait->Task();
    }

    std::shared_ptr<engine::TaskCompletionSource<>> gate = std::make_shared<engine::TaskCompletionSource<>>();
    std::atomic<bool> entered = false;
};

class LoadLifespanTests : public testkit::ProjectScopeFixture, protected testing::TableFolders {
protected:
    LoadLifespanTests() {
        engine::TypeRegistry::Global()
            .Module("tests")
            .Class<GatedBlueprint>("GatedBlueprint", "Tests.GatedBlueprint")
            .Interface<IGenericBlueprintReader>()
            .Attribute(BlueprintReaderAttribute("Gated", true, BlueprintScope::Both))
            .Factory();
        Write("Resources/GameConfigs/VuskConfig.json", R"({"configVersion": "1", "gameConfigs": []})");
        Write("Resources/BlueprintData/Gated.csv", "Id\nopen\n");
        project = BuildProject();
        project->Resolve<foundation::SignalBus>()->Subscribe<LoadBlueprintDataSucceedSignal>(
            foundation::SignalBus::Action([this] { ++succeeded; }));
    }
    ~LoadLifespanTests() override { project->Dispose(); }

    // Nothing runs on a worker and nothing waits to come back from one.
    bool Settled() {
        return runtime.GetRuntime().Pool().OutstandingCount() == 0 && !runtime.GetRuntime().GetScheduler().HasRemotePosts();
    }

    std::shared_ptr<engine::di::LifetimeScope> project;
    int succeeded = 0;
};

TEST_F(LoadLifespanTests, ALoadWhoseManagerIsDisposedMidReadEndsCancelledAndLetsGoOfIt) {
    const auto gated = project->Resolve<GatedBlueprint>();
    std::weak_ptr<BlueprintReaderManager> manager = project->Resolve<BlueprintReaderManager>();
    auto load = manager.lock()->LoadBlueprint();
    ASSERT_TRUE(runtime.RunUntil([&] { return gated->entered && Settled(); }));
    project->Dispose();

    // The read resumes after the manager's container is gone: it must not report into the manager.
    gated->gate->TrySetResult();
    ASSERT_TRUE(runtime.RunUntil([&] { return load.IsCompleted(); }));
    EXPECT_TRUE(load.IsCanceled());
    EXPECT_EQ(succeeded, 0);
    EXPECT_TRUE(manager.expired());
}

TEST_F(LoadLifespanTests, AFetchWhoseServiceIsDisposedWhileItsRequestIsOutEndsCancelled) {
    std::weak_ptr<FetchBlueprintInfo> fetch = project->Resolve<FetchBlueprintInfo>();
    // Refused on the worker, so the fetch comes back to read the stored info.
    auto info = fetch.lock()->GetBlueprintInfo("ftp://tables.example/info");
    project->Dispose();
    ASSERT_TRUE(fetch.expired());

    ASSERT_TRUE(runtime.RunUntil([&] { return info.IsCompleted(); }));
    EXPECT_TRUE(info.IsCanceled());
}

} // namespace
} // namespace datatables

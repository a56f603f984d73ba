/*
 * Runs the complete blueprint load in remote mode against a local HTTP test server. The fixture
 * writes a config pointing at that server and packed fallback tables; Publish sets what the server
 * offers, and RunLoad plays one application start over the same folders. Tests call them in turn,
 * then judge the outcome by table rows, request counts, the archive on disk, the stored info and
 * the signals. Since state on disk carries over between runs within a test, the order of Publish
 * and RunLoad calls matters.
 */
#include "datatables/flow/BlueprintInfoData.h"
#include "datatables/flow/BlueprintReaderManager.h"
#include "datatables/flow/BlueprintsInstaller.h"
#include "datatables/flow/DataTablesTypes.h"
#include "datatables/flow/LoadBlueprintDataProgressSignal.h"
#include "datatables/flow/LoadBlueprintDataSucceedSignal.h"
#include "datatables/reader/BlueprintReaderAttribute.h"
#include "datatables/reader/GenericBlueprintReaderByRow.h"
#include "datatables/tests/TableFolders.h"
#include "datatables/tests/DownloadTestArchive.h"
#include "datatables/tests/DownloadTestServer.h"

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "testkit/ProjectScopeFixture.h"
#include "platform/paths/DataDirectory.h"

#include <boost/describe.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace datatables {
namespace {

using testing::BuildZip;
using testing::DownloadTestServer;

// Row type of both test tables. The member names match the CSV header, and the describe macro
// makes them available to reflection.
struct QuestRecord {
    std::string Id;
    int Price = 0;
};
BOOST_DESCRIBE_STRUCT(QuestRecord, (), (Id, Price))

// Looked up in the archive; the packed copy is the fallback.
class RemoteQuestBlueprint : public GenericBlueprintReaderByRow<std::string, QuestRecord> {};
// Always from the packed resources.
class PackedItemBlueprint : public GenericBlueprintReaderByRow<std::string, QuestRecord> {};

class RemoteModeTests : public testkit::ProjectScopeFixture, protected testing::TableFolders {
protected:
    // Members are built before this body runs, so server.Url can already be used in the config
    // text.
    RemoteModeTests() {
        // Version "3" fills the {0} of the fetch address, giving the /info/3 that Publish serves,
        // and also appears in the archive name Blueprints_v3.zip.
        Write("Resources/GameConfigs/VuskConfig.json",
              R"({"gameConfigs": [{"type": "BlueprintConfig", "data": {"isResourceMode": false,
                 "currentBlueprintVersion": "3", "fetchBlueprintUri": ")" +
                  server.Url("/info/{0}") + R"("}}]})");
        Write("Resources/BlueprintData/QentroMiscParam.csv", "Name,Value\n");
        // The packed row is called "packed" while archives in these tests use "remote", so the id
        // that is found tells which source the table was read from.
        Write("Resources/BlueprintData/Quest.csv", "Id,Price\npacked,1\n");
        Write("Resources/BlueprintData/Item.csv", "Id,Price\nitem,7\n");
        archive = root / "data/Blueprints_v3.zip";
    }

    // Puts an archive on the server under /zip and the info naming it (with hash, by default its own).
    std::string Publish(const std::vector<std::pair<std::string, std::string>>& entries, std::string hash = {},
                        bool dropMidway = false) {
        // The zip is built in a scratch file outside the data folder, so publishing never touches
        // the archive on the device.
        const std::string bytes = BuildZip(root / "scratch.zip", entries);
        if (hash.empty()) hash = testing::Md5Of(root / "scratch.bin", bytes);
        server.Serve("/zip", {200, bytes, dropMidway});
        // Publishing again replaces both replies, which is how a test changes the server between
        // two runs.
        server.Serve("/info/3", {200, R"({"data": {"blueprint": {"Hash": ")" + hash + R"(", "Url": ")" +
                                          server.Url("/zip") + R"("}}})",
                                 false});
        return bytes;
    }

    // One application run: a fresh registry and project scope over the same store and data folder.
    std::shared_ptr<engine::di::LifetimeScope> RunLoad() {
        // Must come before the registrations below: a test may call RunLoad several times, and
        // each run registers the same two readers again.
        ResetRegistries();
        auto module = engine::TypeRegistry::Global().Module("tests");
        // The second attribute argument separates the two readers: false lets Quest come from the
        // archive, true keeps Item on the packed resources.
        module.Class<RemoteQuestBlueprint>("RemoteQuestBlueprint", "Tests.RemoteQuestBlueprint")
            .Interface<IGenericBlueprintReader>()
            .Attribute(BlueprintReaderAttribute("Quest", false, BlueprintScope::Both))
            .Factory();
        module.Class<PackedItemBlueprint>("PackedItemBlueprint", "Tests.PackedItemBlueprint")
            .Interface<IGenericBlueprintReader>()
            .Attribute(BlueprintReaderAttribute("Item", true, BlueprintScope::Both))
            .Factory();
        auto scope = BuildProject();
        auto bus = scope->Resolve<foundation::SignalBus>();
        // Reset per run, so assertions after a second RunLoad speak of that run alone.
        loadPercents.clear();
        succeeded = 0;
        bus->Subscribe<LoadBlueprintDataProgressSignal>(foundation::SignalBus::Callback<LoadBlueprintDataProgressSignal>(
            [this](const LoadBlueprintDataProgressSignal& signal) {
                // Protects the vector if progress is signalled from another thread. Assertions
                // read it without the lock, after the load task has completed.
                std::lock_guard lock(mutex);
                loadPercents.push_back(signal.Percent());
            }));
        bus->Subscribe<LoadBlueprintDataSucceedSignal>(foundation::SignalBus::Callback<LoadBlueprintDataSucceedSignal>(
            [this](const LoadBlueprintDataSucceedSignal&) { ++succeeded; }));
        auto task = scope->Resolve<BlueprintReaderManager>()->LoadBlueprint();
        // The load advances while the runtime is run, so the result is taken only once the task
        // reports completion.
        EXPECT_TRUE(runtime.RunUntil([&] { return task.IsCompleted(); }));
        task.GetResult();
        return scope;
    }

    // Same waiting as in RunLoad, for tasks that hand back a value.
    template <class T>
    T Run(engine::Task<T> task) {
        EXPECT_TRUE(runtime.RunUntil([&] { return task.IsCompleted(); }));
        return task.GetResult();
    }

    std::shared_ptr<BlueprintInfoData> StoredInfo(const std::shared_ptr<engine::di::LifetimeScope>& scope) {
        return Run(scope->Resolve<foundation::IHandleUserDataServices>()->Load<BlueprintInfoData>());
    }

    // Returns -1 for an id the table lacks; no test row has that price, so -1 means the row is
    // absent.
    static int Quest(const std::shared_ptr<engine::di::LifetimeScope>& scope, const std::string& id) {
        auto table = scope->Resolve<RemoteQuestBlueprint>();
        const QuestRecord* record = table->Find(id);
        return record != nullptr ? record->Price : -1;
    }

    DownloadTestServer server;
    std::filesystem::path archive;
    std::mutex mutex;
    std::vector<float> loadPercents;
    int succeeded = 0;
};

TEST_F(RemoteModeTests, TheFirstRunDownloadsTheArchiveAndReadsItsTables) {
    // The readme entry belongs to no table and must not disturb the load.
    const std::string bytes = Publish({{"Quest.csv", "Id,Price\nremote,2\n"}, {"readme.txt", "x"}});
    auto scope = RunLoad();

    EXPECT_EQ(Quest(scope, "remote"), 2);
    // The archive's Quest table replaces the packed one; rows of the two are not merged.
    EXPECT_EQ(Quest(scope, "packed"), -1);
    // Item still comes from the packed resources although an archive was downloaded.
    EXPECT_EQ(scope->Resolve<PackedItemBlueprint>()->GetDataById("item").Price, 7);
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(testing::ReadFile(archive), bytes);
    // The transfer's temporary file must be gone once the archive is in place.
    EXPECT_FALSE(std::filesystem::exists(archive.string() + ".download"));
    // Two reports are the minimum that can show both the start at 0 and the end at 1.
    ASSERT_GE(loadPercents.size(), 2u);
    EXPECT_EQ(loadPercents.front(), 0.0f);
    EXPECT_FLOAT_EQ(loadPercents.back(), 1.0f);
    auto stored = StoredInfo(scope);
    EXPECT_EQ(stored->Hash, testing::Md5Of(root / "scratch.bin", bytes));
    EXPECT_EQ(stored->Url, server.Url("/zip"));
}

TEST_F(RemoteModeTests, AnUnchangedArchiveIsNotDownloadedAgain) {
    Publish({{"tables/Quest.csv", "Id,Price\nremote,2\n"}});
    RunLoad();
    // Sets the baseline: without exactly one download here, the unchanged count after the second
    // run would prove nothing.
    ASSERT_EQ(server.Requests("/zip"), 1);

    auto scope = RunLoad();
    // Each run asks for the info, so its count reaches 2, while the matching hash leaves the
    // archive count at 1.
    EXPECT_EQ(server.Requests("/info/3"), 2);
    EXPECT_EQ(server.Requests("/zip"), 1);
    // Progress belongs to the download, so a run that skips it reports none.
    EXPECT_TRUE(loadPercents.empty());
    // An entry in a folder is found under its bare file name.
    EXPECT_EQ(Quest(scope, "remote"), 2);
    EXPECT_EQ(succeeded, 1);

    // With the server gone, the stored info still names the archive on the device.
    server.Serve("/info/3", {503, "", false});
    scope = RunLoad();
    EXPECT_EQ(server.Requests("/zip"), 1);
    EXPECT_EQ(Quest(scope, "remote"), 2);
}

TEST_F(RemoteModeTests, AChangedHashDownloadsTheArchiveAgain) {
    Publish({{"Quest.csv", "Id,Price\nremote,2\n"}});
    RunLoad();
    // Only the price differs, 2 against 3, yet that changes the bytes and with them the announced
    // hash.
    const std::string newer = Publish({{"Quest.csv", "Id,Price\nremote,3\n"}});

    auto scope = RunLoad();
    EXPECT_EQ(server.Requests("/zip"), 2);
    EXPECT_EQ(Quest(scope, "remote"), 3);
    EXPECT_EQ(testing::ReadFile(archive), newer);
    EXPECT_EQ(StoredInfo(scope)->Hash, testing::Md5Of(root / "scratch.bin", newer));
}

// A download that is not the announced archive, whole, never replaces the one on the device.
TEST_F(RemoteModeTests, ABadDownloadKeepsTheOldArchiveAndReadsThePackedTables) {
    const std::string old = Publish({{"Quest.csv", "Id,Price\nremote,2\n"}});
    RunLoad();
    // Taken from the first archive's bytes, as the later Publish calls announce other hashes.
    const std::string oldHash = testing::Md5Of(root / "scratch.bin", old);

    struct BadCase {
        const char* name;
        bool corrupt;
    };
    // The two cases fail in different ways: the first arrives whole under a wrong hash, the second
    // has the right hash but is cut off.
    for (const BadCase bad : {BadCase{"hash mismatch", true}, BadCase{"dropped mid-transfer", false}}) {
        SCOPED_TRACE(bad.name);
        const std::string fresh = Publish({{"Quest.csv", "Id,Price\nremote,9\n"}}, {}, !bad.corrupt);
        if (bad.corrupt) {
            // Has to follow Publish, which would otherwise overwrite this wrong hash with the
            // archive's own.
            server.Serve("/info/3", {200, R"({"data": {"blueprint": {"Hash": "00FF00FF00FF00FF00FF00FF00FF00FF", "Url": ")" +
                                              server.Url("/zip") + R"("}}})",
                                     false});
        }
        auto scope = RunLoad();
        EXPECT_EQ(testing::ReadFile(archive), old);
        EXPECT_FALSE(std::filesystem::exists(archive.string() + ".download"));
        // The stored hash must keep describing the archive still on the device, otherwise a later
        // run would compare against the wrong file.
        EXPECT_EQ(StoredInfo(scope)->Hash, oldHash);
        EXPECT_EQ(Quest(scope, "packed"), 1);
        // Neither the new price 9 nor the old price 2 is loaded: after a failed download the run
        // uses the packed table, even though the old archive remains.
        EXPECT_EQ(Quest(scope, "remote"), -1);
        EXPECT_EQ(succeeded, 1);
        EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Warning,
                                           "[BlueprintReader] Remote blueprints are unavailable, load from resource"));
    }
}

TEST_F(RemoteModeTests, UnusableArchivesFallBackToThePackedTables) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    // In the first case a/Quest.csv and c/Quest.csv share one bare name, so a lookup by file name
    // would be ambiguous. The second is a single byte above MaxEntryBytes, the smallest size that
    // breaks the cap.
    const Case cases[] = {
        {"one file name twice", {{"a/Quest.csv", "Id,Price\nremote,2\n"}, {"b/QUEST.csv", "x"}, {"c/Quest.csv", "y"}}},
        {"an entry over the size cap",
         {{"Quest.csv", std::string(BlueprintReaderManager::MaxEntryBytes + 1, 'a')}}},
    };
    for (const Case& unusable : cases) {
        SCOPED_TRACE(unusable.name);
        // Publish announces the matching hash, so the hash check is not what turns these archives
        // down.
        Publish(unusable.entries);
        auto scope = RunLoad();
        EXPECT_EQ(Quest(scope, "packed"), 1);
        EXPECT_EQ(succeeded, 1);
    }
    // Checked after the loop because the log gathers messages from both runs.
    EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Exception, "holds Quest.csv twice"));
    EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Exception, "is too large"));
}

TEST_F(RemoteModeTests, AServerWithoutABlueprintReadsThePackedTables) {
    // Nothing is served under /zip here; the zero count below shows that no download was even
    // tried.
    server.Serve("/info/3", {200, R"({"data": {"blueprint": null}})", false});
    auto scope = RunLoad();
    EXPECT_EQ(Quest(scope, "packed"), 1);
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(server.Requests("/zip"), 0);
}

TEST_F(RemoteModeTests, TheStoredInfoSurvivesTheNextSaveAll) {
    const std::string bytes = Publish({{"Quest.csv", "Id,Price\nremote,2\n"}});
    auto scope = RunLoad();
    // SaveAll writes out the user data held by the service, so a stale copy there would overwrite
    // what the load had stored.
    Run(scope->Resolve<foundation::IHandleUserDataServices>()->SaveAll());

    scope = RunLoad();
    // One download across both runs means the second still found the saved hash and matched it.
    EXPECT_EQ(server.Requests("/zip"), 1);
    auto stored = StoredInfo(scope);
    EXPECT_EQ(stored->Hash, testing::Md5Of(root / "scratch.bin", bytes));
    EXPECT_EQ(stored->Url, server.Url("/zip"));
}

} // namespace
} // namespace datatables

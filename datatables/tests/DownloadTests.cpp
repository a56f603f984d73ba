/*
 * Runs the info fetch and the archive download against a local HTTP server. The fixture builds a
 * project, tests resolve the services from its scope, and Run drives the runtime until a task
 * completes and then hands back its result or throws its failure. The fetch tests check which
 * source an answer came from, the reply or the stored record; the download tests check the file,
 * the progress reports and the failures.
 */
#include "datatables/flow/BlueprintDownloader.h"
#include "datatables/flow/BlueprintInfoData.h"
#include "datatables/flow/BlueprintsInstaller.h"
#include "datatables/flow/DataTablesTypes.h"
#include "datatables/flow/FetchBlueprintInfo.h"
#include "datatables/tests/DownloadTestArchive.h"
#include "datatables/tests/DownloadTestServer.h"
#include "datatables/tests/TableFolders.h"

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "testkit/ProjectScopeFixture.h"
#include "platform/paths/DataDirectory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace datatables {
namespace {

using testing::DownloadTestServer;

class DownloadTests : public testkit::ProjectScopeFixture, protected testing::TableFolders {
protected:
    DownloadTests() {
        Write("Resources/GameConfigs/VuskConfig.json", R"({"gameConfigs": []})");
        scope = BuildProject();
    }
    // Lets go of the fixture's hold on the project while the server and the base classes are still
    // alive.
    ~DownloadTests() override { scope.reset(); }

    template <class T>
    T Run(engine::Task<T> task) {
        // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and this
        // function returns T.
        EXPECT_TRUE(runtime.RunUntil([&] { return task.IsCompleted(); }));
        return task.GetResult();
    }

    DownloadTestServer server;
    std::shared_ptr<engine::di::LifetimeScope> scope;
};

// One server reply and the source its answer should come from. The same word decides whether an
// exception should be logged.
struct ReplyCase {
    const char* name;
    int status;
    const char* body;
    // "none", "reply" (Hash "AB12", Url "u") or "stored".
    const char* answer;
};

// Names match whatever their case, and extra fields such as code or Size do no harm. A null or
// missing blueprint, a null body and a blank one mean there is no info, which gives a null pointer
// and no exception. Text that is not JSON, missing or null data and status 500 count as failures:
// one exception is logged and the record saved below is returned, even where the failing reply
// holds a well-formed blueprint.
TEST_F(DownloadTests, InfoRepliesAreReadOrFallBackToTheStoredInfo) {
    const ReplyCase cases[] = {
        {"exact names", 200, R"({"data": {"blueprint": {"Hash": "AB12", "Url": "u"}}, "code": 0})", "reply"},
        {"lower-case names", 200, R"({"data": {"blueprint": {"hash": "AB12", "url": "u"}}})", "reply"},
        {"upper-case outer names", 200, R"({"DATA": {"Blueprint": {"HASH": "AB12", "Url": "u", "Size": 3}}})", "reply"},
        {"blueprint null", 200, R"({"data": {"blueprint": null}})", "none"},
        {"blueprint missing", 200, R"({"data": {}})", "none"},
        {"null body", 200, "null", "none"},
        {"empty body", 200, " \n", "none"},
        {"not JSON", 200, "<html>busy</html>", "stored"},
        {"data missing", 200, R"({"blueprint": {"Hash": "AB12", "Url": "u"}})", "stored"},
        {"data null", 200, R"({"data": null})", "stored"},
        {"status 500", 500, R"({"data": {"blueprint": {"Hash": "AB12", "Url": "u"}}})", "stored"},
    };
    auto store = scope->Resolve<foundation::IHandleUserDataServices>();
    auto stored = std::make_shared<BlueprintInfoData>();
    stored->Hash = "OLD";
    stored->Url = "old-url";
    Run(store->Save(stored));
    auto fetch = scope->Resolve<FetchBlueprintInfo>();

    for (const ReplyCase& reply : cases) {
        SCOPED_TRACE(reply.name);
        server.Serve("/info", {reply.status, reply.body, false});
        // The log keeps growing over the cases, so each is judged by the difference from the count
        // taken here.
        const std::size_t exceptions = runtime.Log().Count(engine::LogSeverity::Exception, "");
        std::shared_ptr<BlueprintInfoData> info = Run(fetch->GetBlueprintInfo(server.Url("/info")));
        const std::string answer = reply.answer;
        if (answer == "none") {
            EXPECT_EQ(info, nullptr);
        } else {
            ASSERT_NE(info, nullptr);
            EXPECT_EQ(info->Hash, answer == "reply" ? "AB12" : "OLD");
            EXPECT_EQ(info->Url, answer == "reply" ? "u" : "old-url");
        }
        EXPECT_EQ(runtime.Log().Count(engine::LogSeverity::Exception, ""), exceptions + (answer == "stored" ? 1 : 0));
    }
}

TEST_F(DownloadTests, AnUnreachableServerWithNothingStoredAnswersAFreshRecord) {
    auto fetch = scope->Resolve<FetchBlueprintInfo>();
    // The path was not passed to Serve, so the server answers 404. The fetch treats that as a
    // failure, and with no stored record to fall back on it still gives a non-null result.
    std::shared_ptr<BlueprintInfoData> info = Run(fetch->GetBlueprintInfo(server.Url("/nothing-here")));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Hash, "");
    EXPECT_EQ(info->Url, "");
    EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Exception, "404"));
}

TEST_F(DownloadTests, ADownloadReplacesTheFileAndReportsProgressUpToTheTotal) {
    const std::string body(300 * 1024, 'z');
    server.Serve("/zip", {200, body, false});
    const auto target = root / "data/file.zip";
    std::ofstream(target) << "older and longer content";
    // The callback may run on another thread than the test's. The vector is read below without the
    // lock because the task has completed by then.
    std::mutex mutex;
    std::vector<std::pair<std::int64_t, std::int64_t>> reports;
    Run(scope->Resolve<BlueprintDownloader>()->DownloadBlueprintAsync(
        server.Url("/zip"), target.string(), [&](std::int64_t received, std::int64_t total) {
            std::lock_guard lock(mutex);
            reports.emplace_back(received, total);
        }));
    EXPECT_EQ(testing::ReadFile(target), body);
    ASSERT_FALSE(reports.empty());
    // The last report must be the full size twice, 307200 of 307200.
    EXPECT_EQ(reports.back(), std::make_pair(static_cast<std::int64_t>(body.size()), static_cast<std::int64_t>(body.size())));
    for (const auto& [received, total] : reports) {
        EXPECT_LE(received, total);
        EXPECT_EQ(total, static_cast<std::int64_t>(body.size()));
    }
}

TEST_F(DownloadTests, FailedDownloadsFailTheTask) {
    auto downloader = scope->Resolve<BlueprintDownloader>();
    const auto target = (root / "data/file.zip").string();
    // Announces 65536 bytes and sends half, so the transfer ends short although the status is 200.
    server.Serve("/cut", {200, std::string(64 * 1024, 'c'), true});
    const std::pair<const char*, std::string> failures[] = {
        {"empty address", ""},
        {"error status", server.Url("/missing")},
        {"dropped mid-transfer", server.Url("/cut")},
        {"not http", "file:///etc/hostname"},
    };
    for (const auto& [name, url] : failures) {
        SCOPED_TRACE(name);
        // Starting the download stands outside the EXPECT, so even the empty address must fail
        // through the task and not through this call.
        auto task = downloader->DownloadBlueprintAsync(url, target, {});
        ASSERT_TRUE(runtime.RunUntil([&] { return task.IsCompleted(); }));
        EXPECT_ANY_THROW(task.GetResult());
    }
    EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Exception, "The blueprint download address is empty."));
}

} // namespace
} // namespace datatables

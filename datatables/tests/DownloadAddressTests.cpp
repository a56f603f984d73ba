// Addresses the downloader refuses: logged, raised, and the file already there left alone.
#include "datatables/flow/BlueprintDownloader.h"
#include "datatables/flow/HttpTransfer.h"
#include "datatables/tests/DownloadTestArchive.h"

#include "engine/core/Exceptions.h"
#include "testkit/TempDirectory.h"
#include "testkit/TestRuntime.h"
#include "foundation/log/LogService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace datatables {
namespace {

class DownloadAddressTests : public ::testing::Test {
protected:
    // The body runs after the members are initialised, so target is already set. The temporary
    // stream closes at the end of the statement, which puts the text on disk before a test begins.
    DownloadAddressTests() { std::ofstream(target) << kKept; }

    static constexpr const char* kKept = "the tables downloaded last time";
    static constexpr const char* kRefused[] = {"not a url", "ftp://files.example/tables.zip",
                                               "file:///etc/hostname", "http//files.example/tables.zip"};

    testkit::TestRuntime runtime;
    // Must stay declared above target, whose initialiser uses it.
    testkit::TempDirectory folder;
    std::filesystem::path target = folder / "address.zip";
};

TEST_F(DownloadAddressTests, ARefusedAddressIsLoggedAndRaisedAndTheFileKept) {
    BlueprintDownloader downloader(std::make_shared<foundation::LogService>());
    for (const char* url : kRefused) {
        SCOPED_TRACE(url);
        // The call itself is expected to return a task. The refusal comes out of GetResult, which
        // is read after the runtime has driven the task to completion.
        auto task = downloader.DownloadBlueprintAsync(url, target.string(), {});
        ASSERT_TRUE(runtime.RunUntil([&] { return task.IsCompleted(); }));
        EXPECT_THROW(task.GetResult(), engine::ArgumentException);
        EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Exception, url));
        EXPECT_EQ(testing::ReadFile(target), kKept);
    }
}

// Calls the transfer directly and without a task, so the exception has to leave the call itself.
// Unchanged contents after each address show that the target was not truncated on the way.
TEST_F(DownloadAddressTests, TheTransferChecksTheAddressBeforeOpeningTheFile) {
    for (const char* url : kRefused) {
        SCOPED_TRACE(url);
        EXPECT_THROW(HttpTransfer::DownloadToFile(url, target.string(), {}), engine::ArgumentException);
        EXPECT_EQ(testing::ReadFile(target), kKept);
    }
}

} // namespace
} // namespace datatables

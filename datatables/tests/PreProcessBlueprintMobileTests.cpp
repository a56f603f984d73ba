/*
 * Checks how PreProcessBlueprintMobile reads files from StreamingAssets and copies the blueprint
 * archive into the player's data folder. Tests lay out files under a temporary root, call
 * preProcess, then compare returned values, files on disk and captured log text.
 */
#include "datatables/flow/PreProcessBlueprintMobile.h"

#include "datatables/tests/TableFolders.h"

#include "engine/core/Exceptions.h"
#include "testkit/GlobalsGuard.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace datatables {
namespace {

// GlobalsGuard must stay ahead of TableFolders: bases are built left to right and destroyed in
// reverse, so the guard exists before the folders are redirected and outlives them.
class PreProcessBlueprintMobileTests : public ::testing::Test,
                                       protected testkit::GlobalsGuard,
                                       protected testing::TableFolders {
protected:
    PreProcessBlueprintMobileTests() {}

    std::string ReadData(const std::string& name) {
        // Binary mode keeps the \r\n bytes unchanged on every platform. A missing file reads as an
        // empty string.
        std::ifstream in(root / "data" / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    testkit::LogCapture log;
    PreProcessBlueprintMobile preProcess;
};

TEST_F(PreProcessBlueprintMobileTests, CopiesTheShippedArchiveByteForByteOverAnOldOne) {
    // The explicit length keeps what follows the embedded zero; 13 is the twelve written
    // characters plus the terminating zero.
    const std::string archive("PK\x03\x04\0\r\n\xff zip", 13);
    Write("StreamingAssets/Blueprints_v1.0.zip", archive);
    // At 27 bytes this is longer than the new archive, so a copy that failed to truncate would
    // leave a visible tail.
    Write("data/Blueprints_v1.0.zip", "an older and longer archive");

    EXPECT_TRUE(preProcess.CopyBlueprintToDevice());

    EXPECT_EQ(ReadData("Blueprints_v1.0.zip"), archive);
    const std::string target = (root / "data").string() + "/Blueprints_v1.0.zip";
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Info, "Move Blueprint To " + target));
}

TEST_F(PreProcessBlueprintMobileTests, NoShippedArchiveCopiesNothing) {
    EXPECT_FALSE(preProcess.CopyBlueprintToDevice());
    EXPECT_FALSE(std::filesystem::exists(root / "data" / "Blueprints_v1.0.zip"));
    EXPECT_EQ(log.Count("Move Blueprint To"), 0u);
}

TEST_F(PreProcessBlueprintMobileTests, DesktopReadLogsThePathFirst) {
    Write("StreamingAssets/tables.zip", "bytes");
    EXPECT_EQ(preProcess.LoadStreamingAssetDesktop("tables.zip"), "bytes");
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Info,
                             "Load blueprint " + (root / "StreamingAssets").string() + "/tables.zip"));
}

TEST_F(PreProcessBlueprintMobileTests, NamesThatLeaveTheFolderAreRefused) {
    // Both targets really exist, so a refusal below cannot come from a missing file.
    Write("StreamingAssets/inner/x.zip", "inner");
    Write("secret.zip", "outside");
    for (const std::string& name : std::vector<std::string>{"", ".", "..", "../secret.zip", "inner/x.zip",
                                                            "inner\\x.zip", "/etc/passwd", std::string("a\0b", 3)}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(preProcess.LoadStreamingAssetMobile(name), engine::ArgumentException);
        EXPECT_THROW(preProcess.LoadStreamingAssetDesktop(name), engine::ArgumentException);
        EXPECT_THROW(preProcess.MoveBlueprintToDevice(name, "data"), engine::ArgumentException);
    }
    EXPECT_EQ(log.Count("Move Blueprint To"), 0u);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(root / "data")) ++files;
    EXPECT_EQ(files, 0u);
    // Dots inside a name are a plain name.
    EXPECT_TRUE(PreProcessBlueprintMobile::IsPlainFileName("Blueprints_v1.0.zip"));
    // Starts with two dots but is not the parent folder's name.
    EXPECT_TRUE(PreProcessBlueprintMobile::IsPlainFileName("..zip"));
}

} // namespace
} // namespace datatables

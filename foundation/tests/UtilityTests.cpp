/*
 * Tests small helpers for file digests, clock time, snake case and scene paths against fixed
 * expected values. Each test first sets up the surroundings its helper reads: temporary files, a
 * manual clock, a locale or a runtime with a scene. Log output is captured where silence or an
 * error message is part of the expected result.
 */
#include "foundation/extensions/MD5Utils.h"
#include "foundation/extensions/StringExtension.h"
#include "foundation/extensions/TimeUtils.h"

#include "testkit/GlobalsGuard.h"
#include "testkit/LogCapture.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "testkit/LocaleScope.h"
#include "testkit/TempDirectory.h"
#include "testkit/TestRuntime.h"
#include "foundation/extensions/ExtensionMethod.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace foundation {
namespace {

using testkit::TempDirectory;

TEST(MD5UtilsTests, DigestsFileBytesAsUpperCaseHex) {
    TempDirectory dir;
    // The explicit length 5 keeps the bytes after the embedded null, which a plain C string would
    // drop. The CR LF pair would expose a read that translates line endings.
    const std::pair<std::string, const char*> cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {std::string("a\0b\r\n", 5), "4D42A3A6C766FD894C6F083473DC8F91"},
        // Larger than one read, so the digest spans several updates.
        {std::string(1000000, 'a'), "7707D6AE4E027C70EEA2A935C2296F21"},
    };
    int n = 0;
    for (const auto& [bytes, digest] : cases) {
        // The counter gives each case its own file, so no case reads bytes left by another.
        const std::string file = dir.Write("file" + std::to_string(n++), bytes);
        // Starts after the file is written and anew for each case, so the entries belong to this
        // digest call alone.
        testkit::LogCapture capture;
        EXPECT_EQ(MD5Utils::GetMD5HashFromFile(file), digest) << bytes.size() << " bytes";
        EXPECT_TRUE(capture.Entries().empty());
    }
}

TEST(MD5UtilsTests, UnreadableFileLogsAnExceptionAndGivesEmptyText) {
    TempDirectory dir;
    // Two ways to fail: a path that does not exist, and a directory, which exists but has no file
    // bytes to read.
    const std::string cases[] = {(dir.Path() / "missing.csv").string(), dir.Path().string()};
    for (const auto& path : cases) {
        testkit::LogCapture capture;
        EXPECT_EQ(MD5Utils::GetMD5HashFromFile(path), "") << path;
        const auto entries = capture.Entries(engine::LogSeverity::Exception);
        // An ASSERT, because entries[0] is read next and must exist.
        ASSERT_EQ(entries.size(), 1u) << path;
        EXPECT_NE(entries[0].message.find(path), std::string::npos) << entries[0].message;
    }
}

class TimeUtilsTests : public ::testing::Test {
protected:
    // Members are constructed before SetUp runs, so the guard already exists when the current
    // clock is replaced. The tests then move time through clock_.
    void SetUp() override { engine::Clock::SetCurrent(clock_); }
    testkit::GlobalsGuard globals;
    std::shared_ptr<engine::ManualClock> clock_ = std::make_shared<engine::ManualClock>();
};

TEST_F(TimeUtilsTests, LocalMilliSecondsCountsFromTheEpochWithFraction) {
    using namespace std::chrono;
    clock_->SetUtcNow(TimeUtils::EpochTime.ToTimePoint());
    EXPECT_EQ(TimeUtils::LocalMilliSeconds(), 0.0);

    clock_->SetUtcNow(sys_days(year(2026) / January / 1));
    // 1 January 2026 is 20454 days after the epoch, and 20454 × 86,400,000 ms gives this count.
    EXPECT_EQ(TimeUtils::LocalMilliSeconds(), 1767225600000.0);

    // 1500 microseconds are 1.5 ms, so a result cut to whole milliseconds would fail here.
    clock_->Advance(microseconds(1500));
    EXPECT_DOUBLE_EQ(TimeUtils::LocalMilliSeconds(), 1767225600001.5);

    // Before the epoch the count is negative.
    clock_->SetUtcNow(TimeUtils::EpochTime.ToTimePoint() - milliseconds(250));
    EXPECT_EQ(TimeUtils::LocalMilliSeconds(), -250.0);
}

// Each capital starts a new word, so "ABTest" splits into a, b and test. A run of digits stays
// together, as in "CompleteLevel10", and a letter after digits starts a word too. Existing
// underscores are not doubled, and no underscore is put in front.
void ExpectSnakeCaseTable() {
    const std::pair<const char*, const char*> cases[] = {
        {"LevelStart", "level_start"},
        {"CompleteLevel10", "complete_level_10"},
        {"ABTest", "a_b_test"},
        {"InstallId", "install_id"},
        {"screen_name", "screen_name"},
        {"", ""},
        {"I", "i"},
        {"IAP", "i_a_p"},
        {"level2Start", "level_2_start"},
        {"10Levels", "10_levels"},
        {"ItemID", "item_i_d"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(StringExtension::ToSnakeCase(input), expected) << input;
    }
}

class SnakeCaseTests : public testkit::LocaleTest {};

// Runs the whole table once per locale, since lower-casing can depend on it: Turkish rules turn
// "I" into a dotless i, which would break "InstallId".
TEST_P(SnakeCaseTests, ToSnakeCase) { ExpectSnakeCaseTable(); }

INSTANTIATE_TEST_SUITE_P(Locales, SnakeCaseTests, ::testing::ValuesIn(testkit::kTestLocales),
                         testkit::LocaleTestName());

TEST(ExtensionMethodTests, PathRunsFromTheRootWithoutALeadingSeparator) {
    testkit::TestRuntime rt;
    engine::SceneManager scenes(rt.GetRuntime());
    // Created without a parent, so it is the root, and its own path is just its name.
    auto* canvas = engine::SceneObject::Create("Canvas");
    auto* content = engine::SceneObject::Create("Content", canvas);
    auto* item = engine::SceneObject::Create("Item", content);
    EXPECT_EQ(ExtensionMethod::Path(*item), "Canvas/Content/Item");
    EXPECT_EQ(ExtensionMethod::GetPath(*canvas->GetTransform()), "Canvas");
}

} // namespace
} // namespace foundation

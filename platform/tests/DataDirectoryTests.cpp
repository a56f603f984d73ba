/*
 * Checks how the game's data directory is chosen and created. An override comes first, then the
 * game's own environment variable, then XDG_DATA_HOME, then HOME. Resolve is used to check the
 * choice, and Path to check that the directory gets created or that the call fails.
 */
#include "platform/paths/DataDirectory.h"

#include "engine/core/Exceptions.h"
#include "platform/tests/ScopedEnv.h"
#include "testkit/GlobalsGuard.h"
#include "testkit/TempDirectory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace platform {
namespace {

using testing::ScopedEnv;
using testkit::TempDirectory;

class DataDirectoryTests : public ::testing::Test {
protected:
    // Some tests leave the static override set without a reset of their own, so the guard has to
    // stay in the fixture.
    testkit::GlobalsGuard globals;
};

// The game's variable is used as it stands, while the XDG path gets "puzzle-game" appended and
// HOME gets ".local/share/puzzle-game". Null and empty values both pass the choice on to the next
// source.
TEST_F(DataDirectoryTests, EnvironmentDecidesInOrder) {
    struct Case {
        const char* gameDir;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/game", "/xdg", "/home/p", "/data/game"},
        {nullptr, "/xdg", "/home/p", "/xdg/puzzle-game"},
        {"", "/xdg", "/home/p", "/xdg/puzzle-game"},
        {nullptr, nullptr, "/home/p", "/home/p/.local/share/puzzle-game"},
        {nullptr, "", "/home/p", "/home/p/.local/share/puzzle-game"},
        // A relative XDG_DATA_HOME is invalid and ignored.
        {nullptr, "relative/xdg", "/home/p", "/home/p/.local/share/puzzle-game"},
    };
    for (const auto& c : cases) {
        // Each row sets the three variables, so the environment of the machine running the test
        // cannot decide the result.
        ScopedEnv gameDir(DataDirectory::kEnvironmentVariable, c.gameDir);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DataDirectory::Resolve(), std::filesystem::path(c.expected))
            << (c.gameDir ? c.gameDir : "-") << " " << (c.xdg ? c.xdg : "-");
    }
}

TEST_F(DataDirectoryTests, RelativeSettingIsFixedAgainstTheWorkingDirectory) {
    ScopedEnv gameDir(DataDirectory::kEnvironmentVariable, "profile");
    EXPECT_EQ(DataDirectory::Resolve(), std::filesystem::current_path() / "profile");
}

TEST_F(DataDirectoryTests, OverrideWinsUntilReset) {
    ScopedEnv gameDir(DataDirectory::kEnvironmentVariable, "/from/env");
    DataDirectory::SetOverride("/from/override");
    EXPECT_EQ(DataDirectory::Resolve(), std::filesystem::path("/from/override"));
    DataDirectory::ResetOverride();
    EXPECT_EQ(DataDirectory::Resolve(), std::filesystem::path("/from/env"));
    // An empty override is refused with an exception; it is not a way to reset.
    EXPECT_THROW(DataDirectory::SetOverride(""), engine::ArgumentException);
}

TEST_F(DataDirectoryTests, PathCreatesTheDirectoryOnFirstUse) {
    TempDirectory temp;
    ScopedEnv xdg("XDG_DATA_HOME", temp.Path().c_str());
    // Cleared because the game's variable would win over the XDG path set above.
    ScopedEnv gameDir(DataDirectory::kEnvironmentVariable, nullptr);
    const auto expected = temp / "puzzle-game";
    ASSERT_FALSE(std::filesystem::exists(expected));
    EXPECT_EQ(DataDirectory::Path(), expected);
    EXPECT_TRUE(std::filesystem::is_directory(expected));
    // A second call finds the directory in place and must return the same path without failing.
    EXPECT_EQ(DataDirectory::Path(), expected);
}

TEST_F(DataDirectoryTests, PathFailsWhenAFileIsInTheWay) {
    TempDirectory temp;
    std::ofstream(temp / "taken") << "x";
    DataDirectory::SetOverride(temp / "taken");
    // A regular file at the chosen path cannot become a directory, so Path throws instead of
    // returning a path that nobody could write into.
    EXPECT_THROW(DataDirectory::Path(), engine::InvalidOperationException);
}

} // namespace
} // namespace platform

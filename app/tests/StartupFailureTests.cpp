// The built game started as a player would, on content and data directories that keep it from
// starting: it must say why in one line, exit with 1 and leave every file as it was.
#include "testkit/TempDirectory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using testkit::TempDirectory;

constexpr uid_t kNobody = 65534;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every file and folder below root with the bytes of each file.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        entries[fs::relative(entry.path(), root).string()] = entry.is_regular_file() ? ReadFile(entry.path()) : "<dir>";
    }
    return entries;
}

struct Outcome {
    int exitCode = -1;
    std::vector<std::string> failureLines;
};

// Runs the game headless for a frame; as an unprivileged user when asked and running as root, so
// that folder permissions count.
Outcome RunGame(const fs::path& content, const fs::path& data, const fs::path& errors, bool unprivileged) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string text = *variable;
        if (text.rfind("GAME_CONTENT_DIR=", 0) != 0 && text.rfind("GAME_DATA_DIR=", 0) != 0) variables.push_back(text);
    }
    variables.push_back("GAME_CONTENT_DIR=" + content.string());
    variables.push_back("GAME_DATA_DIR=" + data.string());
    std::vector<char*> env;
    for (auto& variable : variables) env.push_back(variable.data());
    env.push_back(nullptr);
    std::string executable = GAME_EXECUTABLE;
    if (unprivileged && geteuid() == 0) {
        // The build tree may sit where that user cannot reach (a home folder): run a copy beside the errors.
        const fs::path copy = errors.parent_path() / "game";
        fs::copy_file(GAME_EXECUTABLE, copy, fs::copy_options::overwrite_existing);
        fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
        executable = copy.string();
    }
    char headless[] = "--headless";
    char framesFlag[] = "--frames";
    char frames[] = "1";
    char* argv[] = {executable.data(), headless, framesFlag, frames, nullptr};

    const pid_t child = fork();
    if (child == 0) {
        const int errorsFd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int nullFd = open("/dev/null", O_WRONLY);
        if (errorsFd < 0 || nullFd < 0 || dup2(errorsFd, 2) < 0 || dup2(nullFd, 1) < 0) _exit(126);
        if (unprivileged && geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(126);
        execve(executable.c_str(), argv, env.data());
        _exit(127);
    }
    Outcome outcome;
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return outcome;
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::istringstream lines(ReadFile(errors));
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("game: cannot start: ", 0) == 0) outcome.failureLines.push_back(line);
    }
    return outcome;
}

struct StartupCase {
    const char* name;
    // Prepares the content and data directories below root; returns the data directory.
    std::function<fs::path(const fs::path& root, const fs::path& content)> prepare;
    // Texts the one failure line must hold: the file and the cause.
    std::vector<std::string> says;
    bool unprivileged = false;
};

// The shipped content with the configuration asset replaced, so that only the case's fault stops
// the game.
void WriteConfig(const fs::path& content, const std::string& text) {
    if (!fs::exists(content)) {
        const char* source = std::getenv("GAME_SOURCE_DIR");
        fs::copy(fs::path(source != nullptr ? source : ".") / "content", content, fs::copy_options::recursive);
    }
    fs::create_directories(content / "Resources/GameConfigs");
    std::ofstream(content / "Resources/GameConfigs/VuskConfig.json") << text;
}

TEST(StartupFailureTests, AGameThatCannotStartSaysWhyInOneLineExitsWith1AndDeletesNothing) {
    const std::string config = R"({"gameConfigs": []})";
    const StartupCase cases[] = {
        {"no configuration asset",
         [](const fs::path& root, const fs::path& content) {
             fs::create_directories(content / "Resources/GameConfigs");
             return root / "data";
         },
         {"GameConfigs/VuskConfig", "not found"}},
        {"an empty configuration asset",
         [](const fs::path& root, const fs::path& content) {
             WriteConfig(content, " \n");
             return root / "data";
         },
         {"GameConfigs/VuskConfig", "is empty"}},
        {"a malformed configuration asset",
         [](const fs::path& root, const fs::path& content) {
             WriteConfig(content, R"({"gameConfigs": [)");
             return root / "data";
         },
         {"GameConfigs/VuskConfig", "cannot be read", "Invalid JSON"}},
        {"a data directory that cannot be made",
         [&](const fs::path& root, const fs::path& content) {
             WriteConfig(content, config);
             std::ofstream(root / "a-file") << "in the way";
             return root / "a-file/data";
         },
         {"a-file/data", "Cannot create the data directory", "Not a directory"}},
        {"a preference store that cannot be opened",
         [&](const fs::path& root, const fs::path& content) {
             WriteConfig(content, config);
             fs::create_directories(root / "data/preferences.db");
             return root / "data";
         },
         {"preferences.db", "unable to open database file"}},
        {"a read-only data directory",
         [&](const fs::path& root, const fs::path& content) {
             WriteConfig(content, config);
             // A profile from an earlier run, in a folder the player may no longer write.
             const Outcome earlier = RunGame(content, root / "data", root / "earlier.txt", false);
             EXPECT_EQ(earlier.exitCode, 0);
             EXPECT_TRUE(fs::is_regular_file(root / "data/preferences.db"));
             fs::permissions(root / "data", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                                fs::perms::group_exec | fs::perms::others_read |
                                                fs::perms::others_exec);
             return root / "data";
         },
         {"preferences.db", "not writable"},
         true},
    };
    for (const StartupCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory scratch;
        const fs::path root = scratch / "run";
        fs::create_directories(root);
        // Reachable by the unprivileged user too.
        fs::permissions(scratch.Path(), fs::perms::all & ~(fs::perms::group_write | fs::perms::others_write));
        const fs::path content = root / "content";
        const fs::path data = c.prepare(root, content);
        const auto before = Snapshot(root);

        const Outcome outcome = RunGame(content, data, scratch / "errors.txt", c.unprivileged);

        EXPECT_EQ(outcome.exitCode, 1);
        ASSERT_EQ(outcome.failureLines.size(), 1u) << ReadFile(scratch / "errors.txt");
        for (const std::string& text : c.says) EXPECT_NE(outcome.failureLines[0].find(text), std::string::npos) << outcome.failureLines[0];
        // Nothing that was there is gone or changed.
        const auto after = Snapshot(root);
        for (const auto& [path, bytes] : before) {
            const auto found = after.find(path);
            EXPECT_TRUE(found != after.end() && found->second == bytes) << path;
        }
        std::error_code ignored;
        fs::permissions(root / "data", fs::perms::owner_all, fs::perm_options::add, ignored);
    }
}

} // namespace

// The built game's frame loop as run.sh starts it: headless, and in a window on an X server of
// the test's own, each writing the screenshot it was asked for.
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "testkit/TempDirectory.h"
#include "testkit/XvfbDisplay.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kLevelsKey = "LD-QentroUserLevelData";

struct GameRun {
    int exitCode = -1;
    std::string output;
    std::string errors;
};

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The game with `arguments`, its data in a folder of the test's; without the display variables
// unless `display`. SDL draws in software and SDL's D-Bus connection, which it never closes, is
// not counted as a leak (see frontend/tests).
GameRun RunGame(const testkit::TempDirectory& folder, std::vector<std::string> arguments, bool display) {
    std::ofstream(folder.Path() / "lsan.supp") << "leak:libdbus-1.so\n";
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string text = *variable;
        if (display || (text.rfind("DISPLAY=", 0) != 0 && text.rfind("WAYLAND_DISPLAY=", 0) != 0)) variables.push_back(text);
    }
    variables.push_back("GAME_DATA_DIR=" + (folder.Path() / "data").string());
    variables.push_back("SDL_RENDER_DRIVER=software");
    variables.push_back("SDL_FRAMEBUFFER_ACCELERATION=0");
    variables.push_back("SDL_AUDIODRIVER=dummy");
    variables.push_back("LSAN_OPTIONS=suppressions=" + (folder.Path() / "lsan.supp").string());
    std::vector<char*> env;
    for (auto& variable : variables) env.push_back(variable.data());
    env.push_back(nullptr);
    std::string executable = GAME_EXECUTABLE;
    std::vector<char*> argv{executable.data()};
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const fs::path errors = folder.Path() / "errors.txt";
    const fs::path output = folder.Path() / "output.txt";
    const pid_t child = fork();
    if (child == 0) {
        const int errorsFd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int outputFd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (errorsFd < 0 || outputFd < 0 || dup2(errorsFd, 2) < 0 || dup2(outputFd, 1) < 0) _exit(126);
        execve(executable.c_str(), argv.data(), env.data());
        _exit(127);
    }
    GameRun run;
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.output = ReadText(output);
    run.errors = ReadText(errors);
    return run;
}

// A PNG's width and height from its header, or zeros.
std::array<std::uint32_t, 2> PngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size()) || header[1] != 'P' || header[2] != 'N') return {0, 0};
    const auto at = [&](int i) {
        return (std::uint32_t{header[i]} << 24) | (std::uint32_t{header[i + 1]} << 16) | (std::uint32_t{header[i + 2]} << 8) |
               std::uint32_t{header[i + 3]};
    };
    return {at(16), at(20)};
}

TEST(RunnerTests, HeadlessOrWithoutADisplayTheScreenshotIsThePhonesScreen) {
    for (const bool flag : {true, false}) {
        SCOPED_TRACE(flag ? "--headless" : "no display");
        testkit::TempDirectory folder;
        const fs::path shot = folder.Path() / "shot.png";
        std::vector<std::string> arguments{"--screenshot", shot.string()};
        if (flag) arguments.insert(arguments.begin(), "--headless");
        // Three frames unless told otherwise, then the game quits by itself.
        const GameRun run = RunGame(folder, arguments, false);
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_NE(run.errors.find("game: starting headless"), std::string::npos) << run.errors;
        EXPECT_EQ(PngSize(shot), (std::array<std::uint32_t, 2>{1080, 1920}));
    }
}

TEST(RunnerTests, WithADisplayTheGameOpensAWindowAndShootsIt) {
    testkit::XvfbDisplay display;
    if (!display.Installed()) GTEST_SKIP() << "Xvfb is not installed (the set-up script installs it): no display to open a window on";
    ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
    testkit::TempDirectory folder;
    const fs::path shot = folder.Path() / "shot.png";
    const GameRun run = RunGame(folder, {"--frames", "3", "--screenshot", shot.string()}, true);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors.find("headless"), std::string::npos) << run.errors;
    // Portrait, scaled to fit the 1280 x 1024 display.
    const auto size = PngSize(shot);
    EXPECT_GT(size[0], 0u);
    EXPECT_LT(size[1], 1024u);
    EXPECT_NEAR(static_cast<double>(size[0]) / size[1], 1080.0 / 1920.0, 0.01);
    // Quitting saved the profile.
    EXPECT_TRUE(fs::exists(folder.Path() / "data/preferences.db")) << run.errors;
    EXPECT_NE(run.errors.find("Saved all data"), std::string::npos) << run.errors;
}

// What the game reported, one JSON object per line, as analytics.jsonl holds it.
std::vector<boost::json::object> Journal(const fs::path& file) {
    std::vector<boost::json::object> records;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) records.push_back(boost::json::parse(line).as_object());
    return records;
}

TEST(RunnerTests, AHeadlessRunReportsItsSessionAdsAndUserPropertiesToEveryBackEndWithoutItsSecrets) {
    testkit::TempDirectory folder;
    const GameRun run = RunGame(folder, {"--headless", "--frames", "600"}, false);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const fs::path journal = folder.Path() / "data" / "analytics.jsonl";
    ASSERT_TRUE(fs::is_regular_file(journal)) << run.errors;
    const std::vector<boost::json::object> records = Journal(journal);
    std::vector<std::string> sdks;
    for (const auto& record : records) {
        const std::string sdk(record.at("sdk").as_string());
        if (std::find(sdks.begin(), sdks.end(), sdk) == sdks.end()) sdks.push_back(sdk);
    }
    std::sort(sdks.begin(), sdks.end());
    EXPECT_EQ(sdks, (std::vector<std::string>{"adjust", "bytebrew", "firebase"}));
    // Started by the analytics handler: the session, the ads the preloader asked for, and the
    // handler's own user properties reach the back-ends.
    const auto has = [&](std::string_view sdk, std::string_view call, std::string_view field, std::string_view name) {
        return std::any_of(records.begin(), records.end(), [&](const boost::json::object& record) {
            return record.at("sdk").as_string() == sdk && record.at("call").as_string() == call &&
                   record.contains(field) && record.at(field).as_string() == name;
        });
    };
    for (const char* event : {"session_started", "pre_load_inter", "pre_load_reward", "interstitial_ad_downloaded"}) {
        EXPECT_TRUE(has("firebase", "LogEvent", "name", event)) << event;
        EXPECT_TRUE(has("bytebrew", "NewCustomEvent", "name", event)) << event;
    }
    for (const char* property : {"retention", "days_played"}) {
        EXPECT_TRUE(has("firebase", "SetUserProperty", "name", property)) << property;
        EXPECT_TRUE(has("bytebrew", "SetCustomUserDataAttribute", "key", property)) << property;
    }
    const std::string text = ReadText(journal);
    // The app token and SDK key of the configuration asset are never reported.
    for (const char* secret : {"testadjusttok", "TEST-BYTEBREW-SDK-KEY"}) {
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
        EXPECT_EQ(run.errors.find(secret), std::string::npos) << secret;
    }
}

TEST(RunnerTests, AHeadlessRunEntersTheConsentLoadingAndMainScenesInOrderHavingReadTheProfileOnTheWay) {
    testkit::TempDirectory folder;
    // Three frames asked for: the run still ends no earlier than the main scene.
    const GameRun run = RunGame(folder, {"--headless"}, false);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    std::vector<std::string> scenes;
    std::istringstream lines(run.output);
    std::size_t profileAt = std::string::npos;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("game: scene ", 0) == 0) scenes.push_back(line.substr(12));
        if (line.rfind("game: level ", 0) == 0) profileAt = scenes.size();
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"TrackingConsent", "0.LoadingScene", "1.MainScene"})) << run.output;
    // The loading scene read the profile before it switched to the main scene.
    EXPECT_EQ(profileAt, 2u) << run.output;
}

TEST(RunnerTests, TheProfileIsReadAtStartAndSavedOnQuit) {
    testkit::TempDirectory folder;
    const GameRun first = RunGame(folder, {"--headless", "--frames", "30"}, false);
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    EXPECT_NE(first.output.find("game: level 1, 0 coins"), std::string::npos) << first.output;
    const fs::path store = folder.Path() / "data" / std::string(platform::PreferenceStore::kFileName);
    {
        // Quitting saved the template's records; the player is moved on to level 7 between runs.
        platform::SqlitePreferenceStore preferences(store);
        for (const char* key : {kLevelsKey, "LD-QentroInventoryData", "LD-QentroDailyRewardData"}) {
            EXPECT_TRUE(preferences.HasKey(key)) << key;
        }
        boost::json::object levels = boost::json::parse(preferences.GetString(kLevelsKey)).as_object();
        levels["CurrentLevel"] = 7;
        preferences.SetString(kLevelsKey, boost::json::serialize(levels));
        preferences.Save();
    }
    const GameRun second = RunGame(folder, {"--headless", "--frames", "30"}, false);
    ASSERT_EQ(second.exitCode, 0) << second.errors;
    EXPECT_NE(second.output.find("game: level 7, 0 coins"), std::string::npos) << second.output;
    platform::SqlitePreferenceStore preferences(store);
    EXPECT_EQ(boost::json::parse(preferences.GetString(kLevelsKey)).at("CurrentLevel").as_int64(), 7);
}

TEST(RunnerTests, TheRacingEventIsStoredWithTheProfileAndReadBackUnchanged) {
    constexpr const char* kRacingKey = "LD-QentroEventRacingData";
    testkit::TempDirectory folder;
    const GameRun first = RunGame(folder, {"--headless", "--frames", "30"}, false);
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    const fs::path store = folder.Path() / "data" / std::string(platform::PreferenceStore::kFileName);
    std::string startDate;
    {
        platform::SqlitePreferenceStore preferences(store);
        ASSERT_TRUE(preferences.HasKey(kRacingKey));
        boost::json::object racing = boost::json::parse(preferences.GetString(kRacingKey)).as_object();
        startDate = std::string(racing.at("startDate").as_string());
        EXPECT_EQ(racing.at("lastRandomTime"), racing.at("startDate")) << "a new event";
        racing["YourOldShowScore"] = 321;
        preferences.SetString(kRacingKey, boost::json::serialize(racing));
        preferences.Save();
    }
    const GameRun second = RunGame(folder, {"--headless", "--frames", "30"}, false);
    ASSERT_EQ(second.exitCode, 0) << second.errors;
    platform::SqlitePreferenceStore preferences(store);
    const boost::json::value racing = boost::json::parse(preferences.GetString(kRacingKey));
    EXPECT_EQ(racing.at("YourOldShowScore").as_int64(), 321);
    EXPECT_EQ(racing.at("startDate").as_string(), startDate) << "the event never restarts";
}

} // namespace

// The built game's frame loop as run.sh starts it: headless, and in a window on an X server of
// the test's own, each writing the screenshot it was asked for.
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "testkit/TempDirectory.h"
#include "testkit/XvfbDisplay.h"

#include <SDL_image.h>
#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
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

// The game with `arguments` started, its data in a folder of the test's (and its content, if
// the test put a copy of its own there); without the display variables unless `display`. SDL draws in software and SDL's D-Bus connection, which it never
// closes, is not counted as a leak (see frontend/tests). Its stdout and stderr go to files there.
pid_t StartGame(const testkit::TempDirectory& folder, std::vector<std::string> arguments, bool display) {
    std::ofstream(folder.Path() / "lsan.supp") << "leak:libdbus-1.so\n";
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string text = *variable;
        if (display || (text.rfind("DISPLAY=", 0) != 0 && text.rfind("WAYLAND_DISPLAY=", 0) != 0)) variables.push_back(text);
    }
    variables.push_back("GAME_DATA_DIR=" + (folder.Path() / "data").string());
    if (fs::is_directory(folder.Path() / "content")) variables.push_back("GAME_CONTENT_DIR=" + (folder.Path() / "content").string());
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
    return child;
}

GameRun WaitForGame(const testkit::TempDirectory& folder, pid_t child) {
    GameRun run;
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.output = ReadText(folder.Path() / "output.txt");
    run.errors = ReadText(folder.Path() / "errors.txt");
    return run;
}

GameRun RunGame(const testkit::TempDirectory& folder, std::vector<std::string> arguments, bool display) {
    return WaitForGame(folder, StartGame(folder, std::move(arguments), display));
}

// The project's content folder.
fs::path SourceContent() {
    const char* source = std::getenv("GAME_SOURCE_DIR");
    return fs::path(source != nullptr ? source : ".") / "content";
}

// The level rows' templates by level, as the level table names them.
std::map<int, std::string> LevelTemplates() {
    std::map<int, std::string> templates;
    std::ifstream table(SourceContent() / "Resources/BlueprintData/QentroLevel.csv");
    for (std::string line; std::getline(table, line);) {
        const std::size_t comma = line.find(',');
        const std::size_t end = line.find(',', comma + 1);
        if (comma == std::string::npos || end == std::string::npos || line.compare(comma + 1, 7, "Levels/") != 0) continue;
        templates[std::atoi(line.c_str())] = line.substr(comma + 8, end - comma - 8);
    }
    return templates;
}

// A profile made by a first short run, moved on to `level`.
void MoveProfileTo(const testkit::TempDirectory& folder, int level) {
    ASSERT_EQ(RunGame(folder, {"--headless", "--frames", "30"}, false).exitCode, 0);
    platform::SqlitePreferenceStore preferences(folder.Path() / "data" / std::string(platform::PreferenceStore::kFileName));
    boost::json::object levels = boost::json::parse(preferences.GetString(kLevelsKey)).as_object();
    levels["CurrentLevel"] = level;
    preferences.SetString(kLevelsKey, boost::json::serialize(levels));
    preferences.Save();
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

namespace {

// The lines of a run that tell its levels, coins and ads, in order.
std::vector<std::string> PlayLines(const std::string& output) {
    std::vector<std::string> kept;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        for (const char* start :
             {"game: play ", "game: level ", "game: ad ", "game: autoplay ", "game: tap Btn", "game: decor "}) {
            if (line.rfind(start, 0) == 0) {
                kept.push_back(line.substr(6));
                break;
            }
        }
    }
    return kept;
}

TEST(RunnerTests, AutoplayPlaysTheChatsBuysARoomLosesTheDiceDuelAndTheNextRunGoesOn) {
    testkit::TempDirectory folder;
    const GameRun first = RunGame(folder, {"--headless", "--autoplay", "6"}, false);
    ASSERT_EQ(first.exitCode, 0) << first.errors << first.output;
    // Levels 1 and 3 are chats, which cannot be lost; each ends on an ad reply and its preview.
    // Two wins pay for the cheapest room: at the start of level 3, the HUD's decor button, the room
    // bought, one item repaired for coins, back to the game, and the level built again. Level 3, a
    // chat, is won on its losing turn, so level 6, the dice duel, is the first loss: given up at
    // its own popup.
    EXPECT_EQ(PlayLines(first.output),
              (std::vector<std::string>{
                  "level 1, 0 coins", "play level 1, 0 coins", "decor rooms at start: none",
                  "ad rewarded shown at TextingOption", "tap BtnClose", "level 1 won (PhoneTextingLevel)",
                  "play level 2, 50 coins", "level 2 won (Level2Outfit)", "play level 3, 100 coins", "tap BtnDecorMode",
                  "tap BtnBuy", "decor room bought, 20 coins: LivingRoom 0", "tap BtnBuild", "tap BtnUpgrade",
                  "ad interstitial shown at UpgradeRoom", "decor item repaired, 10 coins: LivingRoom 1", "tap BtnBack",
                  "tap BtnBack", "play level 3, 10 coins", "ad rewarded shown at TextingOption", "tap BtnClose",
                  "level 3 won (Level3Remake)", "ad interstitial shown at PopupWin", "play level 4, 60 coins",
                  "level 4 won (Level4Popcorn)", "play level 5, 110 coins", "level 5 won (Level5DeleteMessages)",
                  "ad interstitial shown at PopupWin", "play level 6, 160 coins", "level 6 lost (Level6DiceDuel)",
                  "play level 7, 160 coins", "autoplay over at level 7, 160 coins"}))
        << first.output;
    for (const char* screen : {"PhoneTextingScreenView", "PopupWinScreenView", "Lv6VeryClosePopupView",
                               "DecorRoomScreenView", "UpgradeRoomScreenView"}) {
        EXPECT_NE(first.output.find(std::string("game: screen 1.MainScene/") + screen), std::string::npos) << screen;
    }
    EXPECT_EQ((first.output + first.errors).find("[Exception]"), std::string::npos) << first.output << first.errors;
    {
        // The next level's result saved the room with the coins it cost.
        platform::SqlitePreferenceStore preferences(folder.Path() / "data" / std::string(platform::PreferenceStore::kFileName));
        EXPECT_EQ(boost::json::parse(preferences.GetString("LD-RoomDecorLocalData")),
                  boost::json::parse(R"({"DecorRoomModels": {"LivingRoom": 1}})"));
    }

    // After a restart the room is still bought; too few coins for the next one, so no visit.
    const GameRun second = RunGame(folder, {"--headless", "--autoplay", "1"}, false);
    ASSERT_EQ(second.exitCode, 0) << second.errors << second.output;
    EXPECT_EQ(PlayLines(second.output),
              (std::vector<std::string>{"level 7, 160 coins", "play level 7, 160 coins",
                                        "decor rooms at start: LivingRoom 1", "level 7 won (Level7SortApps)",
                                        "play level 8, 210 coins", "autoplay over at level 8, 210 coins"}))
        << second.output;
}

// Each level's last result ("won (Template)"): a level lost, retried and lost again ends twice.
std::map<int, std::string> LastResults(const std::string& output) {
    std::map<int, std::string> ends;
    for (const std::string& line : PlayLines(output)) {
        if (line.rfind("level ", 0) != 0 || line.find(" (") == std::string::npos) continue;
        const std::size_t space = line.find(' ', 6);
        ends[std::stoi(line.substr(6, space - 6))] = line.substr(space + 1);
    }
    return ends;
}

TEST(RunnerTests, AFreshProfilesThirtyThreeLevelsPlayEachAuthoredTemplateToItsResult) {
    testkit::TempDirectory folder;
    const GameRun run = RunGame(folder, {"--headless", "--autoplay", "33"}, false);
    ASSERT_EQ(run.exitCode, 0) << run.errors << run.output;
    std::map<int, std::string> ends = LastResults(run.output);
    // Every third level is played to a loss where its template can lose; tic-tac-toe cannot be
    // won; the others are won, on a losing turn too.
    const std::set<std::string> losable = {"Level2Outfit",      "Level5DeleteMessages", "Level6DiceDuel",
                                           "Level8GuessFood",   "Level12Recording",     "Level15TapPercent",
                                           "Level16SecretTexting", "Level19Pizza",      "Level21PaintFace",
                                           "Level24LuckyTap"};
    std::vector<std::pair<int, std::string>> authored;
    for (const auto& [level, name] : LevelTemplates()) {
        EXPECT_NE(name, "PlaceholderLevel") << "row " << level << " has no template of its own";
        const bool lost = name == "Level10TicTacToe" || (level % 3 == 0 && losable.count(name) > 0);
        authored.emplace_back(level, (lost ? "lost (" : "won (") + name + ")");
    }
    ASSERT_EQ(ends.size(), 33u) << run.output;
    EXPECT_EQ(ends.begin()->first, 1);
    // Level 12, on a losing turn: lost, retried through the rewarded ad, lost again and declined at
    // the lose popup.
    const std::vector<std::string> lines = PlayLines(run.output);
    std::vector<std::string> twelve;
    bool inTwelve = false;
    for (const std::string& line : lines) {
        if (line.rfind("play level 12,", 0) == 0) inTwelve = true;
        if (line.rfind("play level 13,", 0) == 0) break;
        if (inTwelve && line.rfind("play level", 0) != 0) twelve.push_back(line);
    }
    EXPECT_EQ(twelve, (std::vector<std::string>{"tap BtnRetryAds", "ad rewarded shown at RewardRetryLevel", "tap BtnNoThanks",
                                                "level 12 lost (Level12Recording)"}))
        << run.output;
    for (const auto& [level, result] : authored) {
        EXPECT_EQ(ends[level], result) << level;
    }
    EXPECT_EQ((run.output + run.errors).find("[Exception]"), std::string::npos) << run.errors;
}

// The autoplay loses the third level it plays where the level can be lost: started two levels
// before a level, it plays that level to its loss; started on it, to its win. Past the last row
// the table starts again, so a row before the third is lost as its repeat after the last.
TEST(RunnerTests, EachLosableTemplatesScriptPlaysItToItsWinAndToItsLoss) {
    struct Case {
        int level;
        bool winnable;
    };
    const std::vector<Case> cases = {{2, true},  {5, true},  {6, true},  {8, true},  {10, false}, {12, true},
                                     {15, true}, {16, true}, {19, true}, {21, true}, {24, true}};
    const std::map<int, std::string> templates = LevelTemplates();
    const int rows = static_cast<int>(templates.size());
    struct Play {
        int level;
        std::string expected;
        std::unique_ptr<testkit::TempDirectory> folder;
        pid_t game = -1;
    };
    std::vector<Play> plays;
    for (const Case& c : cases) {
        ASSERT_TRUE(templates.count(c.level)) << c.level;
        const std::string name = " (" + templates.at(c.level) + ")";
        if (c.winnable) plays.push_back({c.level, "won" + name, std::make_unique<testkit::TempDirectory>()});
        const int lost = c.level >= 3 ? c.level : c.level + rows;
        plays.push_back({lost, "lost" + name, std::make_unique<testkit::TempDirectory>()});
    }
    for (Play& play : plays) {
        const bool losing = play.expected.rfind("lost", 0) == 0;
        MoveProfileTo(*play.folder, losing ? play.level - 2 : play.level);
        play.game = StartGame(*play.folder, {"--headless", "--autoplay", losing ? "3" : "1"}, false);
    }
    for (Play& play : plays) {
        const GameRun run = WaitForGame(*play.folder, play.game);
        EXPECT_EQ(run.exitCode, 0) << play.level << run.errors;
        EXPECT_EQ(LastResults(run.output)[play.level], play.expected) << play.level << "\n" << run.output;
        EXPECT_EQ((run.output + run.errors).find("[Exception]"), std::string::npos) << play.level << run.errors;
    }
}

// Quitting while a level plays tears each template down without a fault: a level made at run
// time sits after its scene's scope object, and its popups report to that scope as they go.
TEST(RunnerTests, QuittingInTheMiddleOfAnyLevelTearsItDownCleanly) {
    std::vector<std::pair<int, std::unique_ptr<testkit::TempDirectory>>> runs;
    std::vector<pid_t> games;
    for (const auto& [level, name] : LevelTemplates()) {
        runs.emplace_back(level, std::make_unique<testkit::TempDirectory>());
        MoveProfileTo(*runs.back().second, level);
        games.push_back(StartGame(*runs.back().second, {"--headless", "--frames", "600"}, false));
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const GameRun run = WaitForGame(*runs[i].second, games[i]);
        EXPECT_EQ(run.exitCode, 0) << runs[i].first << run.errors;
        EXPECT_NE(run.output.find("game: play level " + std::to_string(runs[i].first) + ","), std::string::npos)
            << runs[i].first << run.output;
        EXPECT_EQ((run.output + run.errors).find("[Exception]"), std::string::npos) << runs[i].first << run.output << run.errors;
    }
}

TEST(RunnerTests, AutoplayWantsACountOfLevels) {
    testkit::TempDirectory folder;
    for (const char* count : {"0", "-1", "x", "1001"}) {
        const GameRun run = RunGame(folder, {"--headless", "--autoplay", count}, false);
        EXPECT_EQ(run.exitCode, 2) << count;
        EXPECT_NE(run.errors.find("--autoplay"), std::string::npos) << count << run.errors;
    }
}

} // namespace

namespace {

// The placeholder level's buttons on the 1080 x 1920 reference canvas: centres and colours.
struct ShownButton {
    const char* name;
    int x;
    int y;
    std::array<int, 3> rgb;
};
constexpr ShownButton kWin{"Win", 320, 1210, {64, 166, 89}};
constexpr ShownButton kLose{"Lose", 760, 1210, {217, 77, 77}};

std::array<int, 3> RgbAt(SDL_Surface* image, int x, int y) {
    const auto* pixel = static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch + x * 4;
    return {pixel[0], pixel[1], pixel[2]};
}

bool Near(std::array<int, 3> a, std::array<int, 3> b) {
    return std::abs(a[0] - b[0]) <= 4 && std::abs(a[1] - b[1]) <= 4 && std::abs(a[2] - b[2]) <= 4;
}

// What a command printed; the commands here are fixed texts of the test's.
std::string Output(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) text += buffer;
        pclose(pipe);
    }
    return text;
}

// Whether the running game printed `line` within `seconds` of real time: the game runs on the
// system clock in a window, so the test can only look again now and then.
bool Printed(const testkit::TempDirectory& folder, pid_t game, const std::string& line, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (ReadText(folder.Path() / "output.txt").find(line) != std::string::npos) return true;
        if (waitpid(game, nullptr, WNOHANG) == game) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// A copy of the content in `folder` whose first level row plays the placeholder, the level whose
// Win and Lose buttons the window tests look for.
void PlaceholderFirst(const testkit::TempDirectory& folder) {
    const fs::path content = folder.Path() / "content";
    fs::copy(SourceContent(), content, fs::copy_options::recursive);
    const fs::path table = content / "Resources/BlueprintData/QentroLevel.csv";
    std::istringstream rows(ReadText(table));
    std::string text;
    for (std::string line; std::getline(rows, line);) {
        if (line.rfind("1,", 0) == 0) line = "1,Levels/PlaceholderLevel" + line.substr(line.find(',', 2));
        text += line + "\n";
    }
    std::ofstream(table) << text;
}

class WindowPlayTests : public ::testing::Test {
protected:
    void SetUp() override {
        if (!display.Installed()) GTEST_SKIP() << "Xvfb is not installed (the set-up script installs it)";
        if (!testkit::XvfbDisplay::Find("xdotool")) GTEST_SKIP() << "xdotool is not installed (the set-up script installs it)";
        ASSERT_TRUE(display.Ready()) << "Xvfb did not start";
        PlaceholderFirst(folder);
        // A profile made by a first run, on the placeholder's level.
        MoveProfileTo(folder, level);
        playLine = "game: play level " + std::to_string(level) + ", 0 coins";
    }
    testkit::XvfbDisplay display;
    testkit::TempDirectory folder;
    const int level = 1;
    std::string playLine;
};

TEST_F(WindowPlayTests, TheMainSceneShowsTheLevelsButtonsInTheirColours) {
    const fs::path shot = folder.Path() / "shot.png";
    // Fifteen seconds of frames at least: past the start-up and its app-open wait; the level then
    // waits for its player.
    const GameRun run = RunGame(folder, {"--frames", "900", "--screenshot", shot.string()}, true);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_NE(run.output.find(playLine), std::string::npos) << run.output;
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    const double scale = image->w / 1080.0;
    for (const ShownButton& button : {kWin, kLose}) {
        const auto rgb = RgbAt(image, static_cast<int>(button.x * scale), static_cast<int>(button.y * scale));
        EXPECT_TRUE(Near(rgb, button.rgb)) << button.name << ": " << rgb[0] << ", " << rgb[1] << ", " << rgb[2];
    }
    const auto corner = RgbAt(image, 2, 2);
    EXPECT_FALSE(Near(corner, kWin.rgb) || Near(corner, kLose.rgb)) << "the picture is one colour";
    SDL_FreeSurface(image);
}

TEST_F(WindowPlayTests, AMouseClickOnWinThroughTheWindowWinsTheLevel) {
    const pid_t game = StartGame(folder, {"--frames", "3600"}, true);
    ASSERT_GT(game, 0);
    const bool playing = Printed(folder, game, playLine, 60);
    std::string window = Output("xdotool search --sync --name 'Puzzle Game' | head -n 1");
    window = window.substr(0, window.find('\n'));
    int width = 0;
    int height = 0;
    const std::string geometry = Output("xdotool getwindowgeometry " + window);
    const std::size_t at = geometry.find("Geometry: ");
    if (at != std::string::npos) std::sscanf(geometry.c_str() + at, "Geometry: %dx%d", &width, &height);
    bool won = false;
    if (playing && width > 0) {
        // The X server's pointer clicks the button's centre; a click while the cover still fades
        // out meets nothing, so a person clicks again.
        const double scale = width / 1080.0;
        const std::string click = "xdotool mousemove --window " + window + " " +
                                  std::to_string(static_cast<int>(kWin.x * scale)) + " " +
                                  std::to_string(static_cast<int>(kWin.y * scale)) + " click 1";
        for (int attempt = 0; attempt < 20 && !won; ++attempt) {
            std::system(click.c_str());
            won = Printed(folder, game, "game: level " + std::to_string(level) + " won", 1);
        }
    }
    const bool popup = won && Printed(folder, game, "game: screen 1.MainScene/PopupWinScreenView", 10);
    kill(game, SIGKILL);
    const GameRun run = WaitForGame(folder, game);
    EXPECT_TRUE(playing) << run.output << run.errors;
    EXPECT_GT(width, 0) << geometry;
    EXPECT_TRUE(won) << run.output;
    EXPECT_TRUE(popup) << run.output;
    // Portrait, the phone's shape.
    ASSERT_GT(height, 0) << geometry;
    EXPECT_NEAR(static_cast<double>(width) / height, 1080.0 / 1920.0, 0.01) << geometry;
}

} // namespace

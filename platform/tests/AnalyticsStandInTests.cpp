#include "testkit/TestRuntime.h"
#include "platform/analytics/LocalByteBrewSdk.h"
#include "platform/analytics/LocalFirebaseAnalytics.h"
#include "platform/attribution/LocalAdjustSdk.h"
#include "platform/paths/DataDirectory.h"
#include "testkit/GlobalsGuard.h"
#include "testkit/TempDirectory.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <string>
#include <vector>

namespace platform {
namespace {

using testkit::TestRuntime;
using testkit::TempDirectory;

// Expects one JSON object per line; a line that is not JSON or not an object throws and fails the
// test.
std::vector<boost::json::object> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<boost::json::object> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(boost::json::parse(line).as_object());
    return lines;
}

// Gives the raw text, so a search covers keys and values alike, wherever they stand in a record.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(SdkJournalTests, RecordsGoToAnalyticsJsonlInTheDataDirectoryAndStayInMemory) {
    testkit::GlobalsGuard globals;
    TempDirectory dir;
    DataDirectory::SetOverride(dir.Path());
    // The override has to be set first: InDataDirectory resolves the path once, when it builds the
    // journal.
    const auto journal = SdkJournal::InDataDirectory();
    LocalFirebaseAnalytics firebase(journal);
    firebase.LogEvent("level_start", std::vector<FirebaseParameter>{{"level", std::int64_t{3}}, {"mode", std::string("normal")}});
    firebase.SetUserProperty("last_level", "12");

    // The journal still has the file open here. The read sees both lines because Append flushes
    // after each one.
    const auto lines = ReadLines(dir / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    // Compares parsed lines with the records in memory, so both the order and the value types have
    // to survive the trip through text.
    EXPECT_EQ(lines, journal->Records());
    EXPECT_EQ(lines[0].at("sdk"), "firebase");
    EXPECT_EQ(lines[0].at("name"), "level_start");
    EXPECT_EQ(lines[0].at("params").at("level"), 3);
    EXPECT_EQ(lines[0].at("params").at("mode"), "normal");
    EXPECT_EQ(lines[1].at("call"), "SetUserProperty");
}

// The directory in the way makes the open in the constructor fail without a sound. The first
// Append finds the failed stream, warns and sets the flag; the second skips the file, so two
// records stand against one warning.
TEST(SdkJournalTests, AnUnwritableFileKeepsTheRecordsInMemoryWithOneWarning) {
    TempDirectory dir;
    std::filesystem::create_directory(dir / "analytics.jsonl"); // a directory where the file should be
    testkit::LogCapture log;
    SdkJournal journal(dir / "analytics.jsonl");
    journal.Append("x", "a");
    journal.Append("x", "b");
    EXPECT_EQ(journal.Count(), 2u);
    EXPECT_EQ(log.Count("SdkJournal: cannot append"), 1u);
}

TEST(FirebaseAnalyticsTests, TypedLogEventsKeepTheirTypes) {
    auto journal = std::make_shared<SdkJournal>();
    LocalFirebaseAnalytics firebase(journal);
    firebase.LogEvent("e", "count", std::int64_t{7});
    firebase.LogEvent("e", "ratio", 0.5);
    firebase.LogEvent("e", "name", std::string("x"));
    firebase.LogEvent("e");
    const auto records = journal->Records();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_TRUE(records[0].at("params").at("count").is_int64());
    EXPECT_TRUE(records[1].at("params").at("ratio").is_double());
    EXPECT_TRUE(records[2].at("params").at("name").is_string());
    // A call without parameters still has "params", as an empty object, so readers need not test
    // for the key.
    EXPECT_TRUE(records[3].at("params").as_object().empty());
}

// The table puts cases on both sides of a limit: names of 40 and 41 characters, string values of
// 100 and 101. "ga_event" and "gamer_event" show that the reserved prefix includes the underscore.
// A rejected call is still recorded, marked by a "rejected" field, and logs a warning.
TEST(FirebaseAnalyticsTests, CallsBreakingTheBackEndsRulesAreRecordedAsRejected) {
    struct Case {
        std::string name;
        std::vector<FirebaseParameter> parameters;
        bool rejected;
    };
    const std::vector<Case> cases{
        {"level_start", {}, false},
        {"ga_event", {}, true},
        {"gamer_event", {}, false},
        {"firebase_x", {}, true},
        {"1st", {}, true},
        {"with space", {}, true},
        {std::string(40, 'a'), {}, false},
        {std::string(41, 'a'), {}, true},
        {"e", {{"p", std::string(100, 'x')}}, false},
        {"e", {{"p", std::string(101, 'x')}}, true},
        {"e", {{"google_p", std::int64_t{1}}}, true},
        {"e", std::vector<FirebaseParameter>(26, FirebaseParameter{"p", 1.0}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::LogCapture log;
        // A new journal for each case, so that record 0 belongs to the case under test.
        auto journal = std::make_shared<SdkJournal>();
        LocalFirebaseAnalytics(journal).LogEvent(c.name, c.parameters);
        EXPECT_EQ(journal->Records().at(0).contains("rejected"), c.rejected);
        EXPECT_EQ(log.Contains(engine::LogSeverity::Warning, "dropped"), c.rejected);
    }
}

TEST(ByteBrewSdkTests, RemoteValuesArriveAfterInitializationAndAnnounceThemselves) {
    TestRuntime rt;
    TempDirectory dir;
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // SDK can read it.
    std::ofstream(dir / "values.json") << R"({"skin_event": "summer", "racing_event_max_score": 1000})";
    auto journal = std::make_shared<SdkJournal>();
    LocalByteBrewSdk sdk(rt.GetRuntime(), journal, dir / "values.json");
    int updates = 0;
    sdk.RemoteConfigsUpdated([&] { ++updates; });
    // Before initialization the caller's default comes back, even though the file already holds
    // the key.
    EXPECT_EQ(sdk.GetRemoteConfigForKey("skin_event", "none"), "none");
    sdk.InitializeByteBrew();
    ASSERT_TRUE(rt.RunUntil([&] { return updates == 1; }, 5));
    EXPECT_TRUE(sdk.IsByteBrewInitialized());
    EXPECT_EQ(sdk.GetRemoteConfigForKey("skin_event", "none"), "summer");
    // The file has the number 1000, which ValueText turns into the string "1000".
    EXPECT_EQ(sdk.GetRemoteConfigForKey("racing_event_max_score", "0"), "1000");
    // Pushed values are announced like loaded ones, here within one step, which takes the count
    // from 1 to 2.
    sdk.PushRemoteValues({{"skin_event", "winter"}});
    rt.Step();
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(sdk.GetRemoteConfigForKey("skin_event", "none"), "winter");
}

TEST(ByteBrewSdkTests, EventsAttributesAndAdEventsAreRecorded) {
    TestRuntime rt;
    auto journal = std::make_shared<SdkJournal>();
    LocalByteBrewSdk sdk(rt.GetRuntime(), journal, "/nonexistent/values.json");
    sdk.NewCustomEvent("level_start", ByteBrewParameters{{"level", "3"}, {"none", std::nullopt}});
    sdk.SetCustomUserDataAttribute("install_age", 3);
    sdk.SetCustomUserDataAttribute("game_is_testflight", false);
    sdk.NewTrackedAdEvent("Level_Complete", "AdMob", "unit", "Level_Complete", 0.25);
    const auto records = journal->Records("bytebrew");
    ASSERT_EQ(records.size(), 4u);
    // A parameter without a value is kept as JSON null instead of being left out.
    EXPECT_TRUE(records[0].at("params").at("none").is_null());
    EXPECT_EQ(records[1].at("value"), 3);
    EXPECT_EQ(records[2].at("value"), false);
    EXPECT_EQ(records[3].at("revenue"), 0.25);
}

// InitSdk runs twice with the same config. Both calls are counted, but the attribution is reported
// once.
TEST(AdjustSdkTests, InitReportsTheAttributionOnceAndKeepsTheTokenOutOfRecordsAndLog) {
    TestRuntime rt;
    TempDirectory dir;
    auto journal = std::make_shared<SdkJournal>(dir / "analytics.jsonl");
    LocalAdjustSdk sdk(rt.GetRuntime(), journal);
    std::vector<std::optional<AdjustAttribution>> reported;
    AdjustConfig config;
    config.AppToken = "app-token-secret";
    config.Environment = AdjustEnvironment::Production;
    config.IsSendingInBackgroundEnabled = true;
    config.AttributionChanged = [&](const std::optional<AdjustAttribution>& a) { reported.push_back(a); };
    sdk.InitSdk(config);
    sdk.InitSdk(config);
    // Several frames, so that a second report would have time to arrive and break the size check
    // below.
    rt.StepFrames(3);
    ASSERT_EQ(reported.size(), 1u);
    ASSERT_TRUE(reported[0]);
    EXPECT_EQ(reported[0]->Network, "Organic");
    EXPECT_TRUE(sdk.HasAppToken());
    EXPECT_EQ(sdk.InitCount(), 2);
    // The token is looked for in the raw file, which would show it under whatever key it was
    // written.
    EXPECT_EQ(ReadAll(dir / "analytics.jsonl").find("app-token-secret"), std::string::npos);
    EXPECT_FALSE(rt.Log().Contains("app-token-secret"));
    EXPECT_EQ(journal->Records().at(0).at("environment"), "production");
}

// The first event comes before InitSdk, so it leaves a log line and no record. After that the
// journal holds the init at index 0, the event at 1 and the ad revenue at 2.
TEST(AdjustSdkTests, EventsByTokenAndAdRevenueAreRecordedOnlyAfterInit) {
    TestRuntime rt;
    auto journal = std::make_shared<SdkJournal>();
    LocalAdjustSdk sdk(rt.GetRuntime(), journal);
    sdk.TrackEvent(AdjustEvent("abc123"));
    EXPECT_EQ(journal->Count(), 0u);
    EXPECT_TRUE(rt.Log().Contains("Adjust: event dropped"));
    sdk.InitSdk(AdjustConfig{});
    AdjustEvent event("abc123");
    event.AddCallbackParameter("level", "3");
    sdk.TrackEvent(event);
    AdjustAdRevenue revenue("applovin_max_sdk");
    revenue.SetRevenue(0.01, "USD");
    revenue.AdRevenueNetwork = "NetworkB";
    sdk.TrackAdRevenue(revenue);
    const auto records = journal->Records("adjust");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].at("token"), "abc123");
    EXPECT_EQ(records[1].at("params").at("level"), "3");
    EXPECT_EQ(records[2].at("source"), "applovin_max_sdk");
    EXPECT_EQ(records[2].at("revenue"), 0.01);
}

TEST(AdjustSdkTests, ALateAttributionFromTheSdkThreadAndANullOne) {
    TestRuntime rt;
    LocalAdjustSdk sdk(rt.GetRuntime(), std::make_shared<SdkJournal>());
    // The queue holds one answer, for the report that InitSdk causes; later ones fall back to the
    // script's default.
    sdk.AttributionAnswers().Push(ScriptedAnswer::Succeed().OnWorker());
    std::atomic<int> where{0};
    std::atomic<bool> null{false};
    AdjustConfig config;
    config.AttributionChanged = [&](const std::optional<AdjustAttribution>& a) {
        // Stored before the thread marker, so once the test sees the marker change, this flag
        // already belongs to the same call.
        null = !a.has_value();
        where = rt.GetRuntime().IsMainThread() ? 1 : 2;
    };
    sdk.InitSdk(config);
    // 0 means no call yet, 1 the main thread and 2 another thread. The marker is atomic because a
    // worker writes it while the test polls.
    ASSERT_TRUE(rt.RunUntil([&] { return where.load() != 0; }));
    EXPECT_EQ(where.load(), 2);
    where = 0;
    // A missing attribution must reach the callback as an empty optional, not be swallowed. The
    // marker was set back to 0 so that the wait below sees this second call.
    sdk.ChangeAttribution(std::nullopt);
    ASSERT_TRUE(rt.RunUntil([&] { return where.load() != 0; }));
    EXPECT_TRUE(null.load());
}

} // namespace
} // namespace platform

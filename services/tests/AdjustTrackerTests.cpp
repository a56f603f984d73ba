/*
 * Drives analytics events through the Adjust tracker and checks what reaches the SDK double and
 * the log. SetUp registers the test events and writes the config asset; each test then changes
 * settings if it needs to, calls BuildWith to create the scope with its trackers, and usually
 * starts analytics. The SDK calls land in a shared journal, which the tests read through Calls and
 * clear when earlier traffic would disturb a count. The last test also runs the Firebase and
 * ByteBrew trackers to follow one attribution through all three.
 */
#include "engine/assets/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/types/RegisterType.h"
#include "foundation/signals/SignalBus.h"
#include "services/analytics/CoreEvents.h"
#include "services/analytics/CustomEvent.h"
#include "services/analytics/trackers/AdjustTracker.h"
#include "services/analytics/trackers/ByteBrewTracker.h"
#include "services/analytics/trackers/FirebaseAnalyticTracker.h"
#include "services/tests/TrackerFixture.h"
#include "testkit/LogCapture.h"
#include "testkit/TempDirectory.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace services {
namespace {

// Has no fields, so its parameters are expected to be empty; its class name is a key of the token
// table.
class CompleteLevel5 : public Event<CompleteLevel5> {
public:
    BOOST_DESCRIBE_CLASS(CompleteLevel5, (), (), (), ())
};
// Covers a number and a bool, which reach the SDK as the texts "7" and "False", the latter with a
// capital letter.
class LevelWin : public Event<LevelWin> {
public:
    std::int32_t level = 7;
    bool perfect = false;
    BOOST_DESCRIBE_CLASS(LevelWin, (), (level, perfect), (), ())
};
// Has no entry in the token table, so it takes the snake case path. The spelling of placememt
// matters: the expected parameter key and log line are derived from the field name.
class InterstitialAdDisplayed : public Event<InterstitialAdDisplayed> {
public:
    std::string placememt = "Home";
    std::int32_t level = 3;
    BOOST_DESCRIBE_CLASS(InterstitialAdDisplayed, (), (placememt, level), (), ())
};
// Each of these registrations provides the Register function of the same name that SetUp calls
// with its module.
ENGINE_REGISTER_TYPE(CompleteLevel5, "Tests.") { module.Class<CompleteLevel5>(names).Interface<IEvent>(); }
ENGINE_REGISTER_TYPE(LevelWin, "Tests.") { module.Class<LevelWin>(names).Interface<IEvent>(); }
ENGINE_REGISTER_TYPE(InterstitialAdDisplayed, "Tests.") {
    module.Class<InterstitialAdDisplayed>(names).Interface<IEvent>();
}

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Keeps the order of the JSON object, which is insertion order, so comparing two Pairs also checks
// the parameter order. as_string throws when a value is not a string, so a number sent unconverted
// fails the test.
Pairs ParamsOf(const boost::json::object& record) {
    Pairs pairs;
    for (const auto& [key, value] : record.at("params").as_object()) pairs.emplace_back(key, value.as_string());
    return pairs;
}

// Filled by position, so the values must follow the member order of the struct. All seven differ,
// which makes swapped fields visible in the comparisons.
platform::AdjustAttribution FullAttribution() {
    return {"Network A", "Campaign B", "Group C", "Creative D", "Label E", "trk123", "Tracker F"};
}

class AdjustTrackerTest : public testing::TrackerFixture {
protected:
    void SetUp() override {
        auto module = engine::TypeRegistry::Global().Module("adjust-tests");
        RegisterCompleteLevel5(module);
        RegisterLevelWin(module);
        RegisterInterstitialAdDisplayed(module);
        // The game's table of event tokens; these are test values.
        config->CustomEventKeys = {{"CompleteLevel1", "c1tok0"}, {"CompleteLevel5", "c5tok0"},
                                   {"CompleteLevel10", "c10tk0"}, {"LevelStart", "lstrt0"},
                                   {"LevelWin", "lwin00"},       {"LevelLose", "llose0"},
                                   {"LevelEnd", "lend00"}};
        // Written before any test calls BuildWith, so the app token is in place when the scope is
        // built.
        content.Write("Resources/GameConfigs/VuskConfig.json",
                      R"({"gameConfigs": [{"type": "AnalyticConfig", "data": {"adjustAndroidAppToken": "apptoken-test-7f3a"}}]})");
        engine::Resources::SetRoot(content / "Resources");
    }
    // A member rather than a local of SetUp, so the directory lives as long as the test that reads
    // from it.
    testkit::TempDirectory content;
};

TEST_F(AdjustTrackerTest, EventsGoOutByTheTokenTableElseUnderTheirSnakeCaseName) {
    BuildWith<AdjustTracker>();
    analytics->Start();
    runtime.Step(); // the SDK's first attribution report
    auto withNull = std::make_shared<CustomEvent>();
    withNull->EventName = "shop_opened";
    // The null offer shows a difference between the two outputs: the log line ends in "offer: "
    // with nothing after it, while the parameters sent contain only tab.
    withNull->EventProperties = std::make_shared<EventParameters>(EventParameters{{"tab", std::string("gems")}, {"offer", AnalyticValue()}});
    struct Case {
        std::shared_ptr<const IEvent> event;
        std::string token;
        Pairs params;
        std::string logLine;
    };
    const std::vector<Case> cases{
        {std::make_shared<CompleteLevel5>(), "c5tok0", {}, "Adjust: On Event CompleteLevel5 with data: "},
        {std::make_shared<LevelWin>(), "lwin00", {{"level", "7"}, {"perfect", "False"}},
         "Adjust: On Event LevelWin with data: level: 7, perfect: False"},
        {std::make_shared<InterstitialAdDisplayed>(), "interstitial_ad_displayed", {{"placememt", "Home"}, {"level", "3"}},
         "Adjust: On Event interstitial_ad_displayed with data: placememt: Home, level: 3"},
        {std::make_shared<Heartbeat>(), "heartbeat", {}, "Adjust: On Event heartbeat with data: "},
        {withNull, "shop_opened", {{"tab", "gems"}}, "Adjust: On Event shop_opened with data: tab: gems, offer: "},
    };
    for (const Case& c : cases) {
        testkit::LogCapture log;
        // Drops the launch traffic and the previous case's call, so that exactly one TrackEvent is
        // expected below.
        journal->Clear();
        analytics->Track(c.event);
        const auto sent = Calls("adjust", "TrackEvent");
        // Must be an assert, since the next lines index the first element.
        ASSERT_EQ(sent.size(), 1u) << c.token;
        EXPECT_EQ(sent[0].at("token").as_string(), c.token);
        EXPECT_EQ(ParamsOf(sent[0]), c.params) << c.token;
        EXPECT_EQ(log.Count(engine::LogSeverity::Info, c.logLine), 1u) << c.logLine;
        // A token of the table is the operator's setting: never in the log.
        for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find("tok0"), std::string::npos) << entry.message;
    }
}

TEST_F(AdjustTrackerTest, TheSdkStartsOnceWithTheConfiguredAppTokenNeverLogged) {
    BuildWith<AdjustTracker>();
    auto tracker = project->Resolve<AdjustTracker>();
    // Comes on top of anything that building the scope has already set in motion; the SDK must
    // still have been initialised exactly once, and the setup line logged once.
    tracker->TrackerSetup().Forget();
    EXPECT_EQ(adjust->InitCount(), 1);
    EXPECT_EQ(adjust->Config().AppToken, "apptoken-test-7f3a");
    EXPECT_EQ(adjust->Config().Environment, platform::AdjustEnvironment::Production);
    EXPECT_TRUE(adjust->Config().IsSendingInBackgroundEnabled);
    EXPECT_EQ(runtime.Log().Count("setting up adjust tracker"), 1u);
    EXPECT_FALSE(runtime.Log().Contains("apptoken-test-7f3a"));
    EXPECT_FALSE(runtime.Log().Contains("CustomEventKeys is empty"));
    // Searches the whole serialized record, so the token is found in whatever field it might
    // appear.
    for (const auto& record : journal->Records()) {
        EXPECT_EQ(boost::json::serialize(record).find("apptoken-test-7f3a"), std::string::npos);
    }
}

TEST_F(AdjustTrackerTest, AnEmptyTokenTableIsReportedOnceAndTheTrackerStillWorks) {
    config->CustomEventKeys.clear();
    BuildWith<AdjustTracker>();
    analytics->Start();
    analytics->Track(std::make_shared<CompleteLevel5>());
    EXPECT_EQ(runtime.Log().Count(engine::LogSeverity::Error, "CustomEventKeys is empty, please Init in your ProjectInstaller"), 1u);
    // The first call is the launch event that Start sends, the second is CompleteLevel5. Without a
    // table it goes out as "complete_level_5" instead of "c5tok0".
    ASSERT_EQ(Calls("adjust", "TrackEvent").size(), 2u);
    EXPECT_EQ(Calls("adjust", "TrackEvent")[1].at("token"), "complete_level_5");
}

TEST_F(AdjustTrackerTest, AdRevenueHasItsOwnCall) {
    BuildWith<AdjustTracker>();
    analytics->Start();
    // Removes the launch event, which would otherwise make the empty TrackEvent check below fail.
    journal->Clear();
    auto revenue = std::make_shared<AdsRevenueEvent>();
    revenue->AdsRevenueSourceId = "applovin_max_sdk";
    revenue->AdNetwork = "NetA";
    revenue->AdUnit = "unit-1";
    revenue->Placement = "Home";
    revenue->NetworkPlacement = "np";
    revenue->Currency = "USD";
    revenue->Revenue = 0.0125;
    analytics->Track(revenue);
    EXPECT_TRUE(Calls("adjust", "TrackEvent").empty());
    const auto sent = Calls("adjust", "TrackAdRevenue");
    ASSERT_EQ(sent.size(), 1u);
    // Comparing the full text fixes the field order and also shows that the network placement "np"
    // is not passed on. The revenue 0.0125 appears as 1.25E-2 because that is how Boost.JSON
    // writes a double.
    EXPECT_EQ(boost::json::serialize(sent[0]),
              R"({"sdk":"adjust","call":"TrackAdRevenue","source":"applovin_max_sdk","revenue":1.25E-2,"currency":"USD","network":"NetA","unit":"unit-1","placement":"Home"})");
    EXPECT_EQ(runtime.Log().Count("Adjust: On Event Ad Revenue"), 1u);

    testkit::LogCapture log;
    // A Heartbeat is not a revenue event: the call logs an error and sends nothing, so the count
    // below is still the one from the first part.
    project->Resolve<AdjustTracker>()->TrackAdsRevenue(Heartbeat{}, nullptr);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "trackedEvent in AdsRevenue is not of correct type"), 1u);
    EXPECT_EQ(Calls("adjust", "TrackAdRevenue").size(), 1u);
}

TEST_F(AdjustTrackerTest, TheAttributionFromTheSdksThreadReachesEveryTrackerOnTheMainThread) {
    adjust->SetAttribution(FullAttribution());
    // Makes the SDK double answer from a worker thread, so the trackers have to bring the result
    // back to the main thread themselves.
    adjust->AttributionAnswers().SetDefault(platform::ScriptedAnswer::Succeed().OnWorker());
    BuildWith<AdjustTracker, FirebaseAnalyticTracker, ByteBrewTracker>();
    analytics->Start();
    std::vector<bool> onMainThread;
    // The thread is checked inside the callback, because only there is it the thread that delivers
    // the signal. The returned subscription is kept in a variable for the rest of the test.
    auto heard = project->Resolve<foundation::SignalBus>()->SubscribeScoped<EventTrackedSignal>(
        [&](const EventTrackedSignal& signal) {
            const auto* custom = dynamic_cast<const CustomEvent*>(signal.TrackedEvent.get());
            if (custom != nullptr && custom->EventName == "AttributionChanged") {
                onMainThread.push_back(runtime.GetRuntime().IsMainThread());
            }
        });
    // The worker's answer arrives at no fixed frame, so the runtime is run until the event is
    // heard rather than for a set number of steps.
    ASSERT_TRUE(runtime.RunUntil([&] { return !onMainThread.empty(); }));
    // One element that is true proves two things: the event came once, and on the main thread.
    EXPECT_EQ(onMainThread, std::vector<bool>{true});

    const Pairs values{{"Network", "Network A"}, {"Campaign", "Campaign B"}, {"AdGroup", "Group C"},
                       {"Creative", "Creative D"}, {"ClickLabel", "Label E"}, {"TrackerToken", "trk123"},
                       {"TrackerName", "Tracker F"}};
    const auto adjustEvents = Calls("adjust", "TrackEvent");
    // game_launched, the attribution, then the first session's start (its controller's first frame).
    ASSERT_EQ(adjustEvents.size(), 3u);
    EXPECT_EQ(adjustEvents[0].at("token"), "game_launched");
    EXPECT_EQ(adjustEvents[1].at("token"), "AttributionChanged");
    EXPECT_EQ(ParamsOf(adjustEvents[1]), values);
    EXPECT_EQ(adjustEvents[2].at("token"), "session_started");
    const auto firebaseEvents = Calls("firebase", "LogEvent");
    ASSERT_EQ(firebaseEvents.size(), 3u);
    EXPECT_EQ(firebaseEvents[1].at("name"), "AttributionChanged");
    EXPECT_EQ(ParamsOf(firebaseEvents[1]), values);
    const auto byteBrewEvents = Calls("bytebrew", "NewCustomEvent");
    ASSERT_EQ(byteBrewEvents.size(), 3u);
    EXPECT_EQ(byteBrewEvents[1].at("name"), "AttributionChanged");
    EXPECT_EQ(ParamsOf(byteBrewEvents[1]), values);
    Pairs attributes;
    for (const auto& record : Calls("bytebrew", "SetCustomUserDataAttribute")) {
        // The attribution names start with a capital letter and are kept as they are; this filter
        // drops the other user attributes, which would otherwise break the exact comparison.
        if (std::isupper(record.at("key").as_string()[0])) {
            attributes.emplace_back(record.at("key").as_string(), record.at("value").as_string());
        }
    }
    EXPECT_EQ(attributes, values);
    Pairs properties;
    for (const auto& record : Calls("firebase", "SetUserProperty")) {
        if (record.at("name").as_string().size() > 0 && std::isupper(record.at("name").as_string()[0])) {
            properties.emplace_back(record.at("name").as_string(), record.at("value").as_string());
        }
    }
    // Firebase user properties are expected as quoted text: Network A is stored with a quotation
    // mark on each side. The event parameters checked above carry the same values without quotes.
    Pairs quoted;
    for (const auto& [name, value] : values) quoted.emplace_back(name, "\"" + value + "\"");
    EXPECT_EQ(properties, quoted);

    std::vector<std::string> lines;
    // Collects the seven messages that follow the heading. The heading itself only sets the flag,
    // and because entries are taken in sequence, another message logged in between would fail the
    // comparison.
    bool after = false;
    for (const auto& entry : runtime.Log().Entries()) {
        if (entry.message == "Attribution Data Received:") after = true;
        else if (after && lines.size() < 7) lines.push_back(entry.message);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Network: Network A", "Campaign: Campaign B", "Ad Group: Group C",
                                               "Creative: Creative D", "Click Label: Label E",
                                               "Tracker Token: trk123", "Tracker Name: Tracker F"}));

    // An absent attribution is only logged. The extra frames after the log line give an unwanted
    // event time to show up before the counts are compared with their earlier values.
    adjust->ChangeAttribution(std::nullopt);
    ASSERT_TRUE(runtime.RunUntil([&] { return runtime.Log().Contains("Attribution data is null."); }));
    runtime.StepFrames(2);
    EXPECT_EQ(onMainThread.size(), 1u);
    EXPECT_EQ(Calls("adjust", "TrackEvent").size(), 3u);
}

} // namespace
} // namespace services

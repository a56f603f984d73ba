/*
 * Follows events and user properties from the analytics service over the signal bus into recording
 * trackers that are built by hand. Two gates decide when something arrives: the service holds
 * events until Start, and a tracker holds them until its readySource is completed, so the order of
 * these calls within a test is what is being tested. Property changes travel with events, as a
 * separate set beside the event's own data. Further tests cover naming, failures in one event or
 * one tracker, install dates and the configuration asset. The core fixture builds the scope and
 * one tracker, a derived fixture adds a second tracker, and the configuration test builds a scope
 * per case.
 */
#include "engine/types/RegisterType.h"
#include "foundation/signals/SignalBus.h"
#include "services/analytics/AnalyticConfig.h"
#include "services/analytics/AnalyticServiceInstaller.h"
#include "services/analytics/AnalyticServices.h"
#include "services/analytics/BaseTracker.h"
#include "services/analytics/CoreEvents.h"
#include "services/analytics/CustomEvent.h"
#include "engine/assets/Resources.h"
#include "testkit/LocaleScope.h"
#include "testkit/LogCapture.h"
#include "testkit/ProjectScopeFixture.h"
#include "testkit/RecordingTracker.h"
#include "testkit/TempDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace services {
namespace {

// Without fields, so a tracker receives data that is present but empty.
class WinLevel10 : public Event<WinLevel10> {
public:
    BOOST_DESCRIBE_CLASS(WinLevel10, (), (), (), ())
};
// The field names cover several shapes for the naming rule: words with capitals, a name already in
// snake case, a trailing number and a plain lower case word. The numeric fields have three
// different types, and the expected values are built with those same types.
class LevelStart : public Event<LevelStart> {
public:
    std::int32_t InstallId = 3;
    std::string screen_name = "home";
    std::int64_t CompleteLevel10 = 9;
    float placememt = 0.5f;
    // The order listed here is the order in which the parameters are expected to come out.
    BOOST_DESCRIBE_CLASS(LevelStart, (), (InstallId, screen_name, CompleteLevel10, placememt), (), ())
};

using testkit::RecordingTracker;

ENGINE_REGISTER_TYPE(WinLevel10, "Tests.") { module.Class<WinLevel10>(names).Interface<IEvent>(); }
ENGINE_REGISTER_TYPE(LevelStart, "Tests.") { module.Class<LevelStart>(names).Interface<IEvent>(); }

class AnalyticsCoreTest : public testkit::ProjectScopeFixture {
protected:
    void SetUp() override {
        auto module = engine::TypeRegistry::Global().Module("analytics-tests");
        RegisterWinLevel10(module);
        RegisterLevelStart(module);
        project = BuildProject([](engine::di::ContainerBuilder& builder) {
            AnalyticServiceInstaller::RegisterAnalyticService(builder);
        });
        signalBus = project->Resolve<foundation::SignalBus>();
        analytics = project->Resolve<IAnalyticServices>();
        // Built on the scope's own bus, so it hears what analytics tracks. SetUp leaves
        // readySource open; a test completes it at the moment it wants delivery to begin.
        tracker = std::make_shared<RecordingTracker>(signalBus, AnalyticsEventCustomizationConfig{}, false);
        tracker->Initialize();
    }
    std::shared_ptr<engine::di::LifetimeScope> project;
    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<IAnalyticServices> analytics;
    std::shared_ptr<RecordingTracker> tracker;
};

TEST_F(AnalyticsCoreTest, TheNamingRuleIgnoresTheDeviceCulture) {
    testkit::LocaleScope turkish("tr_TR.UTF-8");
    // The locale has to be present on the machine; without it the test would prove nothing, so it
    // is skipped.
    if (!turkish.Active()) GTEST_SKIP() << "tr_TR.UTF-8 is not installed";
    // One table serves both event names and parameter names. A name found in it is used as given
    // and does not go through the snake case rule.
    tracker->config.CustomEventKeys = {{"AdsRevenueEvent", "ad_impression_qmx"}, {"AdNetwork", "ad_source"}};
    struct Case {
        std::string raw;
        std::string sent;
    };
    for (const Case& c : std::vector<Case>{{"LevelStart", "level_start"},
                                           {"CompleteLevel10", "complete_level_10"},
                                           {"InstallId", "install_id"},
                                           {"screen_name", "screen_name"},
                                           {"placememt", "placememt"},
                                           {"GameIsTestflight", "game_is_testflight"},
                                           {"AdsRevenueEvent", "ad_impression_qmx"},
                                           {"AdNetwork", "ad_source"},
                                           {"NetworkPlacement", "network_placement"}}) {
        EXPECT_EQ(tracker->GetCorrectName(c.raw), c.sent) << c.raw;
    }
    // Runs the same rule over a whole event, and shows that the fields keep their described order.
    const EventParameters data = tracker->ConvertObjectToDic(LevelStart{});
    std::vector<std::string> names;
    for (const auto& [name, value] : data) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"install_id", "screen_name", "complete_level_10", "placememt"}));
    EXPECT_EQ(data.At("install_id"), AnalyticValue(std::int32_t{3}));
    EXPECT_EQ(data.At("complete_level_10"), AnalyticValue(std::int64_t{9}));
    EXPECT_EQ(data.At("placememt"), AnalyticValue(0.5f));
}

TEST_F(AnalyticsCoreTest, EventsHeldBeforeStartReachALateTrackerInOrderWithTheirOwnChanges) {
    // Set before Start, so this change waits and leaves with the first event tracked.
    analytics->GetUserProperties().Set("last_level", std::int32_t{5});
    analytics->Track(std::make_shared<WinLevel10>());
    analytics->Track(std::make_shared<LevelStart>());
    analytics->Start();
    // Both writes fall between two events, so they leave one change with the last value: the
    // custom event carries a count of 1 and the value 6.
    analytics->GetUserProperties().Set("last_level", std::int32_t{5});
    analytics->GetUserProperties().Set("last_level", std::int32_t{6});
    auto custom = std::make_shared<CustomEvent>();
    custom->EventName = "Raw Name";
    analytics->Track(custom);
    // The service has started, but the tracker is not ready yet, so it has received nothing.
    EXPECT_TRUE(tracker->received.empty());

    // Releases everything held, within this call; no frame is run before the checks.
    tracker->readySource.TrySetResult(true);

    // Two events from before Start, then game_launched from Start itself, then the custom event.
    ASSERT_EQ(tracker->received.size(), 4u);
    EXPECT_EQ(tracker->received[0].name, "win_level_10");
    ASSERT_TRUE(tracker->received[0].data.has_value());
    // Empty data and absent data are different results: WinLevel10 gives an empty set, while the
    // custom event, whose properties were never filled in, gives none at all.
    EXPECT_TRUE(tracker->received[0].data->IsEmpty());
    ASSERT_TRUE(tracker->received[0].changed.has_value());
    // The first event takes all changes pending at that point, including device properties the
    // test did not set. The next two events therefore have no change set.
    EXPECT_EQ(tracker->received[0].changed->At("last_level"), AnalyticValue(std::int32_t{5}));
    EXPECT_TRUE(tracker->received[0].changed->ContainsKey("device_model"));
    EXPECT_EQ(tracker->received[0].changed->At("game_install_mode"), AnalyticValue(std::string("store")));
    EXPECT_EQ(tracker->received[1].name, "level_start");
    EXPECT_FALSE(tracker->received[1].changed.has_value());
    EXPECT_EQ(tracker->received[2].name, "game_launched");
    EXPECT_FALSE(tracker->received[2].changed.has_value());
    // A custom event's name is sent as written, without the snake case rule, so the capitals and
    // the space survive.
    EXPECT_EQ(tracker->received[3].name, "Raw Name");
    EXPECT_FALSE(tracker->received[3].data.has_value());
    ASSERT_TRUE(tracker->received[3].changed.has_value());
    EXPECT_EQ(tracker->received[3].changed->Count(), 1u);
    EXPECT_EQ(tracker->received[3].changed->At("last_level"), AnalyticValue(std::int32_t{6}));
}

TEST_F(AnalyticsCoreTest, IgnoredEventsStillCarryTheirChangesAndNoneIsNotStored) {
    tracker->readySource.TrySetResult(true);
    // Events are ignored by type, not by the name they would be sent under.
    tracker->config.IgnoreEvents = {engine::TypeKey::Of<Heartbeat>()};
    analytics->Start();
    analytics->GetUserProperties().SetDeviceCountry(std::nullopt);
    analytics->GetUserProperties().SetDeviceCountry("TR");
    analytics->Track(std::make_shared<Heartbeat>());
    ASSERT_EQ(tracker->received.size(), 1u); // game_launched only
    // Heartbeat is not passed on, but the country change that came with it is kept as pending
    // rather than lost with the event.
    EXPECT_EQ(tracker->pendingChanges->At("device_country"), AnalyticValue(std::string("TR")));
    // Reading a text property as an integer gives the default 0, while the typed accessor below
    // returns the stored text.
    EXPECT_EQ(analytics->GetUserProperties().get<std::int32_t>("DeviceCountry"), 0);
    EXPECT_EQ(analytics->GetUserProperties().DeviceCountry(), "TR");
}

} // namespace
} // namespace services

namespace services {
namespace {

// Both fields become level_id under the naming rule, which makes the conversion to parameters
// fail.
class TwoNamesForOneParameter : public Event<TwoNamesForOneParameter> {
public:
    std::string LevelId = "a";
    std::string level_id = "b";
    BOOST_DESCRIBE_CLASS(TwoNamesForOneParameter, (), (LevelId, level_id), (), ())
};
ENGINE_REGISTER_TYPE(TwoNamesForOneParameter, "Tests.") {
    module.Class<TwoNamesForOneParameter>(names).Interface<IEvent>();
}

class AnalyticsFailureTest : public AnalyticsCoreTest {
protected:
    void SetUp() override {
        // The base has to run first, because it resolves the signal bus that the second tracker is
        // built on.
        AnalyticsCoreTest::SetUp();
        auto module = engine::TypeRegistry::Global().Module("analytics-failure-tests");
        RegisterTwoNamesForOneParameter(module);
        second = std::make_shared<RecordingTracker>(signalBus, AnalyticsEventCustomizationConfig{}, false);
        second->Initialize();
    }
    std::shared_ptr<RecordingTracker> second;
};

TEST_F(AnalyticsFailureTest, ADuplicateNameEndsOnlyThatEventInEveryTracker) {
    testkit::LogCapture log;
    // Both trackers are ready before Start, so each event is converted as it is tracked.
    tracker->readySource.TrySetResult(true);
    second->readySource.TrySetResult(true);
    analytics->Start();
    analytics->Track(std::make_shared<TwoNamesForOneParameter>());
    analytics->Track(std::make_shared<Heartbeat>());
    for (const auto& t : {tracker, second}) {
        // The clashing event is missing, but the Heartbeat tracked after it still arrives, so one
        // failure does not stop the stream.
        ASSERT_EQ(t->received.size(), 2u);
        EXPECT_EQ(t->received[0].name, "game_launched");
        EXPECT_EQ(t->received[1].name, "heartbeat");
    }
    // One exception per tracker: each converts the event on its own, and the failure in the first
    // does not keep the second from trying.
    EXPECT_EQ(log.Entries(engine::LogSeverity::Exception).size(), 2u);
}

TEST_F(AnalyticsFailureTest, ATrackerWhoseReadyTaskFaultsDropsHeldAndLaterEvents) {
    analytics->Start();
    analytics->Track(std::make_shared<Heartbeat>());
    // Fails while game_launched and the Heartbeat are still held, so both are dropped; FocusIn,
    // tracked afterwards, is dropped as well.
    tracker->readySource.TrySetException(std::make_exception_ptr(std::runtime_error("no sdk")));
    second->readySource.TrySetResult(true);
    analytics->Track(std::make_shared<FocusIn>());
    EXPECT_TRUE(tracker->received.empty());
    // The healthy tracker gets all three events: game_launched, the Heartbeat and FocusIn.
    EXPECT_EQ(second->received.size(), 3u);
}

TEST_F(AnalyticsCoreTest, RevenueEventsGoUnderTheTrackersOwnNames) {
    tracker->readySource.TrySetResult(true);
    tracker->config.CustomEventKeys = {{"AdsRevenueEvent", "ad_impression_qmx"}, {"AdNetwork", "ad_source"}};
    // The include list is matched against the name after renaming, so it holds "ad_impression_qmx"
    // and not the class name.
    tracker->config.IncludeEvents = {"ad_impression_qmx"};
    analytics->Start();
    auto revenue = std::make_shared<AdsRevenueEvent>();
    revenue->AdNetwork = "net";
    revenue->Revenue = 0.25;
    analytics->Track(revenue);
    ASSERT_EQ(tracker->received.size(), 1u); // game_launched is not included
    const RecordingTracker::Received& sent = tracker->received[0];
    EXPECT_EQ(sent.name, "ad_impression_qmx");
    std::vector<std::string> names;
    for (const auto& [name, value] : *sent.data) names.push_back(name);
    // Fields the test never set are listed too, so unset values still produce parameters. Only
    // AdNetwork has a table entry; the others follow the snake case rule.
    EXPECT_EQ(names, (std::vector<std::string>{"ads_revenue_source_id", "ad_source", "ad_unit", "ad_format",
                                               "network_placement", "placement", "currency", "revenue"}));
    EXPECT_EQ(sent.data->At("ad_source"), AnalyticValue(std::string("net")));
    EXPECT_EQ(sent.data->At("revenue"), AnalyticValue(0.25));
}

TEST_F(AnalyticsCoreTest, SessionStartedCarriesTheLaunchFields) {
    SessionStarted started;
    started.InstallId = "id";
    started.FirstLaunch = true;
    const EventParameters data = tracker->ConvertObjectToDic(started);
    ASSERT_EQ(data.Count(), 2u);
    EXPECT_EQ(data.At("install_id"), AnalyticValue(std::string("id")));
    EXPECT_EQ(data.At("first_launch"), AnalyticValue(true));
}

TEST_F(AnalyticsCoreTest, SettingTheUserIdFiresItsSignalOnceStarted) {
    std::vector<std::string> ids;
    auto subscription = signalBus->SubscribeScoped<SetUserIdSignal>(
        foundation::SignalBus::Callback<SetUserIdSignal>([&](const SetUserIdSignal& s) { ids.push_back(s.UserId); }));
    UserProperties& properties = analytics->GetUserProperties();
    // Fires no signal, because the service has not started; "before" is missing from the ids
    // below.
    properties.Set("UserId", std::string("before"));
    analytics->Start();
    properties.Set("UserId", std::string("u1"));
    // Setting the value it already has fires nothing, so "u1" is heard once.
    properties.Set("UserId", std::string("u1"));
    EXPECT_EQ(ids, std::vector<std::string>{"u1"});
    EXPECT_EQ(properties.UserId(), "u1");
}

TEST_F(AnalyticsCoreTest, AWrongTypedGetLogsAndGivesTheDefault) {
    testkit::LogCapture log;
    UserProperties& properties = analytics->GetUserProperties();
    properties.SetInstallAge(12);
    // The wrong type gives a default value and an error line instead of an exception. The line
    // names the property install_age, and the next read shows that both spellings reach the same
    // value.
    EXPECT_EQ(properties.get<std::string>("InstallAge"), "");
    EXPECT_EQ(properties.get<std::int32_t>("install_age"), 12);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "attempted to get install_age by wrong type String"), 1u);
}

TEST_F(AnalyticsCoreTest, TheStoredInstallDateGivesThreePropertiesOrALogLine) {
    struct Case {
        std::optional<std::string> stored;
        std::optional<std::string> date;
        double timestamp;
        std::int32_t age;
    };
    // Now is 22 December 2026, 14:00 UTC, the point from which the ages below are counted.
    runtime.SetUtcNow(std::chrono::sys_days(std::chrono::year(2026) / 12 / 22) + std::chrono::hours(14));
    // No stored install: the first run's install id writes the date of now.
    for (const Case& c : std::vector<Case>{{"12/20/2026 14:05:09", "20261220", 1797775509000.0, 1},
                                           {"12/20/2026 13:59:59", "20261220", 1797775199000.0, 2},
                                           {"20.12.2026 14:05", std::nullopt, 0, 0},
                                           {"", std::nullopt, 0, 0},
                                           {std::nullopt, "20261222", 1797948000000.0, 0}}) {
        testkit::LogCapture log;
        // Clears what the previous case stored; a leftover install id would turn the case without
        // a stored install into an earlier one.
        preferences->DeleteAll();
        if (c.stored) {
            preferences->SetString("sdk.install_id", "an-earlier-install");
            preferences->SetString("sdk.install_date", *c.stored);
        }
        // A new service with its own DeviceInfo for each case, so that it starts from the
        // preferences just written.
        auto fresh = std::make_shared<AnalyticServices>(signalBus, std::make_shared<DeviceInfo>(preferences), preferences,
                                                        project->Resolve<foundation::ILogService>());
        fresh->Start();
        const UserProperties& properties = fresh->GetUserProperties();
        const std::string label = c.stored.value_or("(none)");
        EXPECT_EQ(properties.InstallDate(), c.date.value_or("")) << label;
        EXPECT_EQ(properties.InstallTimestamp(), c.timestamp) << label;
        EXPECT_EQ(properties.InstallAge(), c.age) << label;
        const bool unreadable = c.stored.has_value() && !c.date.has_value();
        // With no stored install the id is generated during the run, so it can only be compared
        // with what was written to the preferences.
        EXPECT_EQ(properties.InstallId(), c.stored ? "an-earlier-install" : preferences->GetString("sdk.install_id"))
            << label;
        EXPECT_EQ(log.Count(engine::LogSeverity::Warning, "cannot be read; install date properties are skipped"),
                  unreadable ? 1u : 0u) << label;
    }
}

TEST_F(AnalyticsCoreTest, APropertySetDuringDeliveryGoesWithTheNextEvent) {
    tracker->readySource.TrySetResult(true);
    analytics->Start();
    // This handler sets a property while FocusIn is being delivered. The changes for FocusIn are
    // already fixed by then, so last_screen has to wait for FocusOut.
    auto setter = signalBus->SubscribeScoped<EventTrackedSignal>(foundation::SignalBus::Callback<EventTrackedSignal>(
        [this](const EventTrackedSignal&) { analytics->GetUserProperties().Set("last_screen", std::string("home")); }));
    analytics->Track(std::make_shared<FocusIn>());
    // Ends the subscription, so the handler does not run again during FocusOut.
    setter.Dispose();
    analytics->Track(std::make_shared<FocusOut>());
    // The entries are game_launched, FocusIn and FocusOut, in that order.
    ASSERT_EQ(tracker->received.size(), 3u);
    EXPECT_FALSE(tracker->received[1].changed.has_value());
    ASSERT_TRUE(tracker->received[2].changed.has_value());
    EXPECT_EQ(tracker->received[2].changed->At("last_screen"), AnalyticValue(std::string("home")));
}

// Builds no scope in SetUp, because each case must set its resource root before the scope is
// created.
class AnalyticConfigTest : public testkit::ProjectScopeFixture {};

TEST_F(AnalyticConfigTest, TheConfigComesFromTheConfigurationAssetOrItsDefaults) {
    struct Case {
        std::string gameConfigs;
        std::string adjustToken;
        bool byteBrewEnabled;
    };
    for (const Case& c : std::vector<Case>{
             {R"([{"type": "AnalyticConfig", "data": {"adjustAndroidAppToken": "token0", "isByteBrewEnabled": false}}])",
              "token0", false},
             {"[]", "", true}}) {
        testkit::TempDirectory content;
        content.Write("Resources/GameConfigs/VuskConfig.json", R"({"gameConfigs": )" + c.gameConfigs + "}");
        engine::Resources::SetRoot(content / "Resources");
        auto scope = BuildProject([](engine::di::ContainerBuilder& builder) {
            AnalyticServiceInstaller::RegisterAnalyticService(builder);
        });
        const auto config = scope->Resolve<AnalyticConfig>();
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->AdjustAppToken(), c.adjustToken) << c.gameConfigs;
        EXPECT_EQ(config->isByteBrewEnabled, c.byteBrewEnabled) << c.gameConfigs;
        // Compares pointers, so both resolves must give the same object and not just equal
        // settings.
        EXPECT_EQ(config, scope->Resolve<AnalyticConfig>());
        // The scope is released while the root and the temporary directory still exist; the root
        // is then reset so it does not keep pointing at this case's directory.
        scope.reset();
        engine::Resources::ResetRoot();
    }
}

} // namespace
} // namespace services

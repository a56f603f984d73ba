/*
 * Checks what the ByteBrew tracker sends to the SDK for events, user properties and ad revenue,
 * and that it starts the SDK once. The fixture builds the analytics service with the tracker, and
 * a journal shared with the local SDK records the calls, which the tests compare as JSON text.
 * Start has to come before the events and clears the journal, so that the calls of the start
 * itself are not counted. The last test builds its own scopes instead, to join the tracker with
 * the remote config.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"
#include "foundation/signals/SignalBus.h"
#include "foundation/signals/SignalBusInstaller.h"
#include "platform/remoteconfig/LocalFirebaseRemoteConfig.h"
#include "services/analytics/CoreEvents.h"
#include "services/analytics/CustomEvent.h"
#include "services/analytics/UserProperties.h"
#include "services/analytics/trackers/ByteBrewTracker.h"
#include "services/remoteconfig/IInGameRemoteConfig.h"
#include "services/remoteconfig/RemoteConfigFetchedSucceededSignal.h"
#include "services/remoteconfig/RemoteConfigInstaller.h"
#include "services/remoteconfig/RemoteConfigSetting.h"
#include "services/tests/TrackerFixture.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace services {
namespace {

// A sample event with an int, a bool and a float, which covers the different ways a value is
// turned into text. It is sent as "level_win".
class LevelWin : public Event<LevelWin> {
public:
    std::int32_t level = 7;
    bool perfect = false;
    float ratio = 0.5f;
    // The parameters come out in the order of this member list, and the expected JSON texts depend
    // on it.
    BOOST_DESCRIBE_CLASS(LevelWin, (), (level, perfect, ratio), (), ())
};
ENGINE_REGISTER_TYPE(LevelWin, "Tests.") { module.Class<LevelWin>(names).Interface<IEvent>(); }

class ByteBrewTrackerTest : public testing::TrackerFixture {
protected:
    // Registers LevelWin before a test builds the project, so that the type is known by the time
    // the event is tracked.
    void SetUp() override {
        auto module = engine::TypeRegistry::Global().Module("bytebrew-tests");
        RegisterLevelWin(module);
    }
    void Start() {
        BuildWith<ByteBrewTracker>();
        analytics->Start();
        journal->Clear();
    }
    // Looks among the root objects of the scene that outlives scene loads; the comparison adds 1
    // for each object with the matching name.
    int ByteBrewObjects() const {
        int count = 0;
        for (const auto* object : scenes.DontDestroyOnLoadScene().GetRootGameObjects()) count += object->Name() == "ByteBrew";
        return count;
    }
};

TEST_F(ByteBrewTrackerTest, EventsGoOutAsCustomEventsWithTextParameters) {
    Start();
    testkit::LogCapture log;
    // Its EventProperties stay unset. This tracker drops such an event without a call or a log
    // line, so "not_sent" must turn up nowhere.
    auto withoutProperties = std::make_shared<CustomEvent>();
    withoutProperties->EventName = "not_sent";
    auto withNull = std::make_shared<CustomEvent>();
    withNull->EventName = "shop_opened";
    // A null value stays a JSON null in the record, while the number 12 becomes the text "12".
    withNull->EventProperties = std::make_shared<EventParameters>(EventParameters{{"offer", AnalyticValue()}, {"gems", std::int64_t{12}}});
    analytics->Track(std::make_shared<FocusOut>());
    analytics->Track(withoutProperties);
    analytics->Track(std::make_shared<LevelWin>());
    analytics->Track(withNull);
    std::vector<std::string> sent;
    for (const auto& record : Calls("bytebrew", "NewCustomEvent")) sent.push_back(boost::json::serialize(record));
    // Values are sent as text: 7 becomes "7" and false becomes "False" with a capital letter. An
    // event without parameters still sends an empty object.
    EXPECT_EQ(sent, (std::vector<std::string>{
                        R"({"sdk":"bytebrew","call":"NewCustomEvent","name":"focus_out","params":{}})",
                        R"({"sdk":"bytebrew","call":"NewCustomEvent","name":"level_win","params":{"level":"7","perfect":"False","ratio":"0.5"}})",
                        R"({"sdk":"bytebrew","call":"NewCustomEvent","name":"shop_opened","params":{"offer":null,"gems":"12"}})"}));
    EXPECT_EQ(log.Count(engine::LogSeverity::Info, "ByteBrew: OnEvent - focus_out - {}"), 1u);
    // The log line keeps the typed JSON, so the same bool reads false here and "False" in the call
    // above.
    EXPECT_EQ(log.Count(engine::LogSeverity::Info, R"(ByteBrew: OnEvent - level_win - {"level":7,"perfect":false,"ratio":0.5})"), 1u);
    EXPECT_FALSE(log.Contains("not_sent"));
}

TEST_F(ByteBrewTrackerTest, ChangedPropertiesOfTheFourAttributeTypesBecomeAttributes) {
    Start();
    UserProperties& properties = analytics->GetUserProperties();
    properties.SetInstallAge(3);
    properties.SetInstallTimestamp(1.7e12);
    properties.SetDeviceModel("Pixel");
    // Start set it false already: true is a change.
    properties.SetGameIsTestflight(true);
    // An int64 and a float are not among the four attribute types, which are int, double, string
    // and bool. Neither coins_total nor volume may appear in the expected list.
    properties.Set("coins_total", std::int64_t{5});
    properties.Set("volume", 0.25f);
    analytics->Track(std::make_shared<Heartbeat>());
    // No event is tracked after this change, yet the attribute is expected, and under the name
    // user_id rather than UserId.
    properties.Set("UserId", std::string("player-1"));
    std::vector<std::string> attributes;
    for (const auto& record : Calls("bytebrew", "SetCustomUserDataAttribute")) {
        attributes.push_back(boost::json::serialize(record.at("key")) + "=" + boost::json::serialize(record.at("value")));
    }
    // The list is compared in order, so it also fixes that attributes go out in the order in which
    // the properties were set.
    EXPECT_EQ(attributes, (std::vector<std::string>{R"("install_age"=3)", R"("install_timestamp"=1.7E12)",
                                                    R"("device_model"="Pixel")", R"("game_is_testflight"=true)",
                                                    R"("user_id"="player-1")"}));
}

TEST_F(ByteBrewTrackerTest, TheSdkStartsOnceAndEveryPaidImpressionIsAnAdEvent) {
    Start();
    auto tracker = project->Resolve<ByteBrewTracker>();
    // Start has already run the setup. This second call must neither create another ByteBrew
    // object nor log a second finish.
    tracker->TrackerSetup().Forget();
    EXPECT_EQ(ByteBrewObjects(), 1);
    EXPECT_EQ(runtime.Log().Count("ByteBrew: Initialize Finished"), 1u);
    std::vector<std::string> lines;
    for (const auto& entry : runtime.Log().Entries()) {
        // The two prefixes pick the "Create" and "Initialize" lines and leave out others such as
        // "ByteBrew: OnEvent", so the order of the setup steps can be compared alone.
        if (entry.message.starts_with("ByteBrew: C") || entry.message.starts_with("ByteBrew: I")) lines.push_back(entry.message);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"ByteBrew: Create ByteBrew GameObject", "ByteBrew: Initialize ByteBrew",
                                               "ByteBrew: Initialize Finished"}));

    AdsRevenueEvent revenue;
    revenue.AdNetwork = "NetA";
    revenue.AdUnit = "unit-1";
    revenue.Placement = "Home";
    revenue.NetworkPlacement = "np";
    revenue.Revenue = 0.5;
    // The same revenue is sent along both paths: the signal must give the one ad event and Track
    // the one custom event. If either path fed both calls, one of the counts below would be 2.
    project->Resolve<foundation::SignalBus>()->Fire(AdRevenueSignal(revenue));
    analytics->Track(std::make_shared<AdsRevenueEvent>(revenue));
    const auto adEvents = Calls("bytebrew", "NewTrackedAdEvent");
    ASSERT_EQ(adEvents.size(), 1u);
    // "Home" fills both placementType and adLocation, while the network placement "np" is not
    // passed on.
    EXPECT_EQ(boost::json::serialize(adEvents[0]),
              R"({"sdk":"bytebrew","call":"NewTrackedAdEvent","placementType":"Home","adProvider":"NetA","adUnitName":"unit-1","adLocation":"Home","revenue":5E-1})");
    const auto customEvents = Calls("bytebrew", "NewCustomEvent");
    ASSERT_EQ(customEvents.size(), 1u);
    EXPECT_EQ(customEvents[0].at("name").as_string(), "ads_revenue_event");
}

// ByteBrewRemoteConfig waits for the SDK that this tracker starts: with both in the project, the
// remote values arrive without anything else starting the SDK, also when the SDK announces its
// first values on its own thread in the moment it starts. The remote configuration is registered
// before the trackers, as the composition root does; with the tracker first, an SDK answering at
// once on its own thread would race the listener's registration, so that order is shown with an
// answer at the next frame only.
TEST_F(ByteBrewTrackerTest, TheRemoteValuesArriveOnceTheTrackerHasStartedTheSdk) {
    struct Case {
        bool trackerFirst;
        platform::ScriptedAnswer answer;
    };
    // Covers both registration orders with the plain answer, then an answer from a worker thread
    // and one that comes two seconds late.
    for (const Case& c : std::vector<Case>{{true, platform::ScriptedAnswer::Succeed()},
                                           {false, platform::ScriptedAnswer::Succeed()},
                                           {false, platform::ScriptedAnswer::Succeed().OnWorker()},
                                           {false, platform::ScriptedAnswer::Succeed().After(2.0f)}}) {
        SCOPED_TRACE(std::string(c.trackerFirst ? "tracker first, " : "remote config first, ") +
                     std::to_string(static_cast<int>(c.answer.timing)));
        // A new SDK for each case, because one that an earlier case had started would no longer
        // show who starts it. The answers are scripted before Build, as the start may ask for them
        // at once.
        byteBrew = std::make_shared<platform::LocalByteBrewSdk>(runtime.GetRuntime(), journal, "/nonexistent/remote.json");
        byteBrew->InitAnswers().SetDefault(c.answer);
        byteBrew->RemoteAnswers().SetDefault(c.answer);
        Build([&](engine::di::ContainerBuilder& builder) {
            RegisterAnalytics(builder);
            foundation::SignalBusInstaller::DeclareSignal<RemoteConfigFetchedSucceededSignal>(builder);
            builder.RegisterInstance<platform::IFirebaseRemoteConfig>(
                std::make_shared<platform::LocalFirebaseRemoteConfig>(runtime.GetRuntime()));
            builder.RegisterInstance(RemoteConfigSetting::FromJson("{}"));
            // Exactly one of the two conditional lines registers the tracker, before or after the
            // remote config.
            if (c.trackerFirst) RegisterTracker<ByteBrewTracker>(builder);
            RemoteConfigInstaller::RegisterRemoteConfig(builder);
            if (!c.trackerFirst) RegisterTracker<ByteBrewTracker>(builder);
        });
        const auto remoteConfig = project->Resolve<IInGameRemoteConfig>();
        int fired = 0;
        auto heard = project->Resolve<foundation::SignalBus>()->SubscribeScoped<RemoteConfigFetchedSucceededSignal>(
            [&](const RemoteConfigFetchedSucceededSignal& signal) { fired += signal.RemoteConfig == remoteConfig.get(); });
        // EXPECT rather than ASSERT, so that a failing case still disposes its scope and the
        // remaining cases run.
        EXPECT_TRUE(runtime.RunUntil([&] { return fired == 1; }));
        EXPECT_TRUE(remoteConfig->IsConfigFetchedSucceed());
        // The handler refers to locals of this loop pass, so it is detached before they go out of
        // scope.
        heard.Dispose();
        project->Dispose();
        project.reset();
    }
}

} // namespace
} // namespace services

/*
 * Checks that the Firebase, Adjust and ByteBrew trackers name one event by their own custom keys
 * while sending its current values. SetUp registers the event type, builds the trackers through
 * factories that hand each a separate key table, then starts analytics and empties the journal. A
 * test tracks events through the analytics service, the local SDKs write their calls to the shared
 * journal, and LastSent reads back the newest call per back-end as text. The cases repeat a type,
 * change keys between events and change an event already sent, which would expose stale names or
 * values.
 */
#include "engine/types/RegisterType.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "services/analytics/AnalyticConfig.h"
#include "services/analytics/trackers/AdjustTracker.h"
#include "services/analytics/trackers/ByteBrewTracker.h"
#include "services/analytics/trackers/FirebaseAnalyticTracker.h"
#include "services/tests/TrackerFixture.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace services {
namespace {

class LevelResult : public Event<LevelResult> {
public:
    std::int32_t Stars = 0;
    std::string Mode = "classic";
    double Score = 0;
    // The order listed here is the order of the parameters in the expected strings: stars, mode,
    // score.
    BOOST_DESCRIBE_CLASS(LevelResult, (), (Stars, Mode, Score), (), ())
};
ENGINE_REGISTER_TYPE(LevelResult, "Tests.") { module.Class<LevelResult>(names).Interface<IEvent>(); }

std::shared_ptr<LevelResult> Result(std::int32_t stars, double score) {
    auto event = std::make_shared<LevelResult>();
    event->Stars = stars;
    event->Score = score;
    return event;
}

// The trackers name an event once for all whose custom keys rename none of its members; these
// are three trackers with customisations of their own, each getting what its own keys give.
class TrackerNamingTest : public testing::TrackerFixture {
protected:
    void SetUp() override {
        auto module = engine::TypeRegistry::Global().Module("naming-tests");
        RegisterLevelResult(module);
        // A key can name a member or the event type. Firebase renames Stars and leaves the type at
        // level_result; Adjust turns the type into lres00, and its Mode entry gives the same text
        // as the default name.
        firebaseKeys->CustomEventKeys = {{"Stars", "stars_count"}};
        adjustKeys->CustomEventKeys = {{"LevelResult", "lres00"}, {"Mode", "mode"}};
        // BuildWith would give the trackers the base fixture's single config, so they are
        // registered by hand, each factory passing its own key table.
        Build([this](engine::di::ContainerBuilder& builder) {
            RegisterAnalytics(builder);
            builder.Register<FirebaseAnalyticTracker>(
                [this](engine::di::IObjectResolver& r) {
                    return std::make_shared<FirebaseAnalyticTracker>(r.Resolve<foundation::SignalBus>(), r.Resolve<AnalyticConfig>(),
                                                                     firebaseKeys, firebase);
                },
                engine::di::Lifetime::Singleton).AsImplementedInterfaces();
            builder.Register<AdjustTracker>(
                [this](engine::di::IObjectResolver& r) {
                    return std::make_shared<AdjustTracker>(r.Resolve<foundation::ILogService>(), r.Resolve<foundation::SignalBus>(),
                                                           r.Resolve<AnalyticConfig>(), adjustKeys, adjust);
                },
                engine::di::Lifetime::Singleton).AsImplementedInterfaces();
            builder.Register<ByteBrewTracker>(
                [this](engine::di::IObjectResolver& r) {
                    return std::make_shared<ByteBrewTracker>(r.Resolve<foundation::SignalBus>(), r.Resolve<AnalyticConfig>(),
                                                             byteBrewKeys, byteBrew);
                },
                engine::di::Lifetime::Singleton).AsImplementedInterfaces();
        });
        analytics->Start();
        // Drops whatever starting up recorded, so LastSent finds calls made for the tracked
        // events.
        journal->Clear();
    }
    // What each back-end was sent for the last event, as "sdk name {params}".
    std::vector<std::string> LastSent() const {
        std::vector<std::string> sent;
        for (const auto& [sdk, call] : std::vector<std::pair<std::string, std::string>>{
                 {"firebase", "LogEvent"}, {"adjust", "TrackEvent"}, {"bytebrew", "NewCustomEvent"}}) {
            const auto calls = Calls(sdk, call);
            // A back-end without a call is left out, which makes the list shorter and the
            // comparison fail, and keeps back() off an empty vector.
            if (calls.empty()) continue;
            const auto& last = calls.back();
            const auto& name = last.contains("name") ? last.at("name") : last.at("token");
            sent.push_back(sdk + " " + std::string(name.as_string()) + " " + boost::json::serialize(last.at("params")));
        }
        return sent;
    }

    // The test and its tracker hold the same object, so editing a table after SetUp reaches the
    // tracker.
    std::shared_ptr<AnalyticsEventCustomizationConfig> firebaseKeys = std::make_shared<AnalyticsEventCustomizationConfig>();
    std::shared_ptr<AnalyticsEventCustomizationConfig> adjustKeys = std::make_shared<AnalyticsEventCustomizationConfig>();
    std::shared_ptr<AnalyticsEventCustomizationConfig> byteBrewKeys = std::make_shared<AnalyticsEventCustomizationConfig>();
};

TEST_F(TrackerNamingTest, EveryTrackerGetsItsOwnNamesAndEachEventsOwnValues) {
    struct Step {
        std::function<void()> change;
        std::shared_ptr<LevelResult> event;
        std::vector<std::string> sent;
        std::string byteBrewLine;
    };
    // The value format differs by back-end. A Score of 0.5 reaches Firebase as a number, which the
    // JSON serialiser prints as 5E-1, but reaches the other two as the text 0.5. ByteBrew's log
    // line keeps numbers, so a Score of 2 appears there as 2.0.
    const std::vector<Step> steps{
        {[] {}, Result(1, 0.5),
         {R"(firebase level_result {"stars_count":1,"mode":"classic","score":5E-1})",
          R"(adjust lres00 {"stars":"1","mode":"classic","score":"0.5"})",
          R"(bytebrew level_result {"stars":"1","mode":"classic","score":"0.5"})"},
         R"(ByteBrew: OnEvent - level_result - {"stars":1,"mode":"classic","score":0.5})"},
        // The same type again, with other values: nothing of the first event is reused.
        {[] {}, Result(2, 1.25),
         {R"(firebase level_result {"stars_count":2,"mode":"classic","score":1.25E0})",
          R"(adjust lres00 {"stars":"2","mode":"classic","score":"1.25"})",
          R"(bytebrew level_result {"stars":"2","mode":"classic","score":"1.25"})"},
         R"(ByteBrew: OnEvent - level_result - {"stars":2,"mode":"classic","score":1.25})"},
        // Keys changed between events take effect at once.
        {[this] {
             // From here ByteBrew sends game_mode, and Firebase, with its table emptied, goes back
             // from stars_count to stars.
             byteBrewKeys->CustomEventKeys = {{"Mode", "game_mode"}};
             firebaseKeys->CustomEventKeys.clear();
         },
         Result(3, 2),
         {R"(firebase level_result {"stars":3,"mode":"classic","score":2E0})",
          R"(adjust lres00 {"stars":"3","mode":"classic","score":"2"})",
          R"(bytebrew level_result {"stars":"3","game_mode":"classic","score":"2"})"},
         R"(ByteBrew: OnEvent - level_result - {"stars":3,"game_mode":"classic","score":2.0})"},
    };
    for (const Step& step : steps) {
        step.change();
        // A new capture per step keeps lines of earlier steps out of the counts below.
        testkit::LogCapture log;
        analytics->Track(step.event);
        EXPECT_EQ(LastSent(), step.sent);
        EXPECT_EQ(log.Count(step.byteBrewLine), 1u) << step.byteBrewLine;
        // The Adjust log line carries the type's own name, not the lres00 that is sent.
        EXPECT_EQ(log.Count("Adjust: On Event LevelResult with data: stars: " + std::to_string(step.event->Stars)), 1u);
    }
}

TEST_F(TrackerNamingTest, AnEventObjectTrackedAgainGoesOutWithTheValuesItHasThen) {
    analytics->Track(Result(9, 9)); // the type's names are known from here on
    auto event = Result(1, 0.5);
    analytics->Track(event);
    // The object has already been sent with 1 and 0.5; the next call must read its members again
    // and send 4 and 8.
    event->Stars = 4;
    event->Score = 8;
    analytics->Track(event);
    EXPECT_EQ(LastSent(), (std::vector<std::string>{R"(firebase level_result {"stars_count":4,"mode":"classic","score":8E0})",
                                                    R"(adjust lres00 {"stars":"4","mode":"classic","score":"8"})",
                                                    R"(bytebrew level_result {"stars":"4","mode":"classic","score":"8"})"}));
}

} // namespace
} // namespace services

#include "engine/types/TypeRegistry.h"
#include "foundation/signals/SignalBus.h"
#include "platform/ads/LocalMaxSdk.h"
#include "screens/signals/ScreenShowSignal.h"
#include "services/ads/AdSignals.h"
#include "template/analytics/OrvaneAnalyticHandler.h"
#include "template/controllers/QentroAdsController.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/data/QentroCurrencyData.h"
#include "template/tests/QentroProjectFixture.h"
#include "template/tests/RecordingScreenManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace game_template {
namespace analytichandlertest {
// Two separate types, because the screen test registers each of them under its own class name.
class LoadingScreen final : public testing::StubPresenter {};
class SettingPopup final : public testing::StubPresenter {};
} // namespace analytichandlertest
namespace {

using Names = std::vector<std::string>;

// The real handler, factory, analytics core and trackers over the SDK stand-ins, on the shipped
// tables and a loaded profile.
class AnalyticHandlerTests : public testing::QentroProjectFixture {
protected:
    void SetUp() override {
        // Set before the build and the profile load, so that the stored first-open day is this
        // one. The retention check counts its days from here.
        runtime.SetUtcNow(start);
        Build();
        LoadTables();
        LoadProfile();
        // The frames run before the clearing, so whatever start-up sends in them stays out of the
        // tests' lists.
        runtime.StepFrames(3);
        journal->Clear();
    }

    // The names of the events one stand-in was handed, in order.
    Names Events(std::string_view sdk, std::string_view call = "LogEvent") const {
        // The default call is the one Firebase events are logged with; for another SDK the caller
        // names its own, such as NewCustomEvent for ByteBrew. The records of that call must have a
        // "name", since at() throws on a missing key.
        Names names;
        for (const auto& record : Calls(sdk, call)) names.emplace_back(record.at("name").as_string());
        return names;
    }
    // The parameter names of the first event so named.
    Names Parameters(std::string_view sdk, std::string_view call, std::string_view event) const {
        for (const auto& record : Calls(sdk, call)) {
            if (record.at("name").as_string() != event) continue;
            Names names;
            // A Boost.JSON object iterates in insertion order, so the list shows the order in
            // which the parameters were written.
            for (const auto& [name, value] : record.at("params").as_object()) names.emplace_back(name);
            return names;
        }
        // Marks the test as failed without stopping it; the empty list returned next only lets the
        // caller carry on.
        ADD_FAILURE() << sdk << " never had " << event;
        return {};
    }
    // Reads from the first event so named since the journal was last cleared. When an event is
    // sent twice, the later values can't be seen through this.
    boost::json::value Parameter(std::string_view sdk, std::string_view call, std::string_view event,
                                 std::string_view name) const {
        for (const auto& record : Calls(sdk, call)) {
            if (record.at("name").as_string() == event) return record.at("params").as_object().at(name);
        }
        ADD_FAILURE() << sdk << " never had " << event;
        // Becomes a JSON null. The failure has already been recorded above, so a caller expecting
        // null would not pass unnoticed.
        return nullptr;
    }
    // The last value Firebase was given for a user property.
    std::optional<std::string> FirebaseProperty(std::string_view name) const {
        // Each match overwrites the one before, so the latest value wins. An empty optional means
        // the property was not sent since the last clearing, which the currency test relies on.
        std::optional<std::string> last;
        for (const auto& record : Calls("firebase", "SetUserProperty")) {
            if (record.at("name").as_string() == name) last = std::string(record.at("value").as_string());
        }
        return last;
    }
    // The counterpart for ByteBrew, whose records hold the property under "key". The value stays
    // JSON, so a number compares as a number where Firebase has a string.
    std::optional<boost::json::value> ByteBrewAttribute(std::string_view key) const {
        std::optional<boost::json::value> last;
        for (const auto& record : Calls("bytebrew", "SetCustomUserDataAttribute")) {
            if (record.at("key").as_string() == key) last = record.at("value");
        }
        return last;
    }
    // A positive amount earns and a negative one spends. The change is asynchronous, so the
    // runtime is run until the task completes, and only then is the result read. A failed ASSERT
    // leaves this helper, not the test that called it.
    void AddCoins(int amount) {
        auto task = Get<QentroInventoryDataController>()->AddCurrency(amount);
        ASSERT_TRUE(runtime.RunUntil([&] { return task.IsCompleted(); }));
        ASSERT_TRUE(task.GetResult());
        // Gives the handler and the trackers time to pass the event on before the caller reads the
        // journal.
        runtime.StepFrames(2);
    }

    const std::chrono::sys_seconds start{std::chrono::seconds(1'800'000'000)};
};

TEST_F(AnalyticHandlerTests, ALevelStartReachesEveryTrackerWithTheLoadedSessionProperties) {
    // Three days after the first start: retention is counted from the stored first-open day.
    runtime.SetUtcNow(start + std::chrono::hours(72));
    Get<QentroLevelDataController>()->PlayCurrentLevel();
    runtime.StepFrames(2);

    // Firebase gets the general event and one with the level number in its name; ByteBrew, checked
    // below, gets only the general one.
    EXPECT_EQ(Events("firebase"), (Names{"level_start", "play_level_1"}));
    EXPECT_EQ(Parameters("firebase", "LogEvent", "level_start"),
              (Names{"level", "gold", "world_id", "play_mode", "time_stamp"}));
    EXPECT_EQ(Parameter("firebase", "LogEvent", "level_start", "level"), boost::json::value(1));
    // The expected gold is read from the inventory, so the check holds whatever the loaded profile
    // starts with.
    EXPECT_EQ(Parameter("firebase", "LogEvent", "level_start", "gold"),
              boost::json::value(Get<QentroInventoryDataController>()->GetCurrencyValue()));
    EXPECT_EQ(Events("bytebrew", "NewCustomEvent"), (Names{"level_start"}));
    EXPECT_EQ(FirebaseProperty("last_level"), "1");
    // Not the fresh profile's zeros: the first session of the loaded profile, three days in.
    EXPECT_EQ(FirebaseProperty("days_played"), "1");
    EXPECT_EQ(FirebaseProperty("retention"), "3");
    // The same values as for Firebase, but as numbers instead of strings.
    EXPECT_EQ(ByteBrewAttribute("days_played"), boost::json::value(1));
    EXPECT_EQ(ByteBrewAttribute("retention"), boost::json::value(3));
    EXPECT_FALSE(Calls("adjust", "TrackEvent").empty());
}

TEST_F(AnalyticHandlerTests, AFirstWinThenALossOfLevelOneTrackTheirMilestones) {
    auto levels = Get<QentroLevelDataController>();
    levels->PlayCurrentLevel();
    // Twelve seconds pass between start and win, and come back below as the time_spent of
    // first_win.
    runtime.RunFor(12.0f);
    // Clears away the events of the level start, so the list below holds only those of the win.
    journal->Clear();
    levels->PassCurrentLevel();
    runtime.StepFrames(2);
    EXPECT_EQ(Events("firebase"), (Names{"level_end", "first_win", "complete_level_1"}));
    // The flag reaches Firebase as the string "true", not as a JSON boolean.
    EXPECT_EQ(Parameter("firebase", "LogEvent", "level_end", "success"), boost::json::value("true"));
    EXPECT_EQ(Parameter("firebase", "LogEvent", "first_win", "time_spent"), boost::json::value(12));
    EXPECT_EQ(FirebaseProperty("level_max"), "1");
    EXPECT_EQ(Events("bytebrew", "NewCustomEvent"), (Names{"level_end", "first_win", "complete_level_1"}));

    // Level 1 again, lost: no first win, the milestone of level 1 all the same.
    levels->SelectLevel(1);
    levels->PlayCurrentLevel();
    // No frame is stepped before this, so the list below holds only if the start's events are
    // journaled by the time PlayCurrentLevel returns.
    journal->Clear();
    levels->LoseCurrentLevel();
    runtime.StepFrames(2);
    EXPECT_EQ(Events("firebase"), (Names{"level_end", "complete_level_1"}));
    EXPECT_EQ(Parameter("firebase", "LogEvent", "level_end", "success"), boost::json::value("false"));
}

TEST_F(AnalyticHandlerTests, CurrencyChangesTrackTheirSignedAmountAndTheTotals) {
    const auto coins = Get<QentroInventoryDataController>()->GetCurrencyData();
    AddCoins(50);
    // Copied before the spend, as the total that the first change produced; coins itself is read
    // again further down.
    const int earned = coins->TotalEarned;
    AddCoins(-30);
    EXPECT_EQ(Events("firebase"), (Names{"earn_virtual_currency", "spend_virtual_currency"}));
    EXPECT_EQ(Events("bytebrew", "NewCustomEvent"), (Names{"earn_virtual_currency", "spend_virtual_currency"}));
    EXPECT_EQ(Parameter("firebase", "LogEvent", "earn_virtual_currency", "value"), boost::json::value(50));
    // The amount keeps its sign, so a spend of 30 is sent as -30.
    EXPECT_EQ(Parameter("firebase", "LogEvent", "spend_virtual_currency", "value"), boost::json::value(-30));
    // No screen open and no source: an empty placement.
    EXPECT_EQ(Parameter("firebase", "LogEvent", "earn_virtual_currency", "placement"), boost::json::value(""));
    // A property set after an event rides on the next one.
    EXPECT_EQ(FirebaseProperty("total_earned"), std::to_string(earned));
    // The spend was the last event so far, so its new total has had no later event to travel with.
    // The earned total did: it went along with the spend.
    EXPECT_EQ(FirebaseProperty("total_spent"), std::nullopt);
    // Serves only as the next event, the one that carries total_spent out.
    Get<QentroLevelDataController>()->PlayCurrentLevel();
    runtime.StepFrames(2);
    // What was spent is what was earned less what is left: 50 earned in all with 20 in hand gives
    // 30.
    EXPECT_EQ(FirebaseProperty("total_spent"), std::to_string(coins->TotalEarned - coins->Value));
    EXPECT_EQ(ByteBrewAttribute("total_spent"), boost::json::value(coins->TotalEarned - coins->Value));
}

TEST_F(AnalyticHandlerTests, APaidImpressionIsThreeEventsAndTheRevenueReachesEveryTracker) {
    auto max = Get<platform::LocalMaxSdk>();
    platform::MaxAdInfo info;
    info.AdUnitIdentifier = "inter-unit";
    info.AdFormat = "INTER";
    info.NetworkName = "Network";
    info.Placement = "Level_Complete";
    info.Revenue = 0.0125;
    // Invokes the SDK's revenue callback directly, so the whole path from the ad layer to the
    // trackers runs without showing an ad.
    max->Interstitial().OnAdRevenuePaid.Invoke("inter-unit", info);
    runtime.StepFrames(2);

    // One callback gives three events. Their relative order is left open, so the matcher ignores
    // it.
    EXPECT_THAT(Events("firebase"),
                ::testing::UnorderedElementsAre("ad_impression", "ad_revenue_sdk", "ad_impression_qmx"));
    EXPECT_EQ(Parameters("firebase", "LogEvent", "ad_revenue_sdk"),
              (Names{"play_mode", "level", "ad_format", "value", "location", "ad_network", "ad_platform",
                     "ad_unit_name", "currency"}));
    // The ad's Placement travels under the name location in this event.
    EXPECT_EQ(Parameter("firebase", "LogEvent", "ad_revenue_sdk", "location"), boost::json::value("Level_Complete"));
    EXPECT_EQ(Parameter("firebase", "LogEvent", "ad_revenue_sdk", "value"), boost::json::value(0.0125));
    EXPECT_EQ(Calls("bytebrew", "NewTrackedAdEvent").size(), 1u);
    // Adjust and ByteBrew take revenue through calls of their own, once each. The size check is
    // fatal because the next line indexes the first record.
    ASSERT_EQ(Calls("adjust", "TrackAdRevenue").size(), 1u);
    EXPECT_EQ(Calls("adjust", "TrackAdRevenue")[0].at("placement"), boost::json::value("Level_Complete"));
}

TEST_F(AnalyticHandlerTests, AnInterstitialDisplayCarriesThePlacementAndTheWatchedCount) {
    auto ads = Get<QentroAdsController>();
    auto bus = Get<foundation::SignalBus>();
    for (int shown = 1; shown <= 2; ++shown) {
        ads->UpdateWatchedInterstitialAds(); // the facade counts at the call, before the display
        bus->Fire(services::InterstitialAdDisplayedSignal("Level_Complete", nullptr));
    }
    ads->UpdateWatchedRewardedAds();
    bus->Fire(services::RewardedAdDisplayedSignal("Shop", nullptr));
    runtime.StepFrames(2);
    // Each display gives a pair: the general event, then one with the placement in its name. Two
    // interstitials and one rewarded ad make six.
    EXPECT_EQ(Events("firebase"), (Names{"interstitial_ad_displayed", "Inters_Display_Level_Complete",
                                         "interstitial_ad_displayed", "Inters_Display_Level_Complete",
                                         "rewarded_ad_displayed", "Reward_Display_Shop"}));
    // The last value sent counts, so two displays leave 2 here.
    EXPECT_EQ(FirebaseProperty("total_interstitial_ads"), "2");
    EXPECT_EQ(FirebaseProperty("total_rewarded_ads"), "1");
    // The quotation marks are part of the value: the placement is sent as a quoted string, while
    // the counts above are plain digits. The rewarded ad was shown last, so its placement is the
    // one that remains.
    EXPECT_EQ(FirebaseProperty("last_placement"), "\"Shop\"");
}

TEST_F(AnalyticHandlerTests, AShownScreenIsEnteredUnderItsClassNameWithoutTheRoleWords) {
    // The event name comes from the name registered here, not from the C++ type:
    // QentroLoadingScreenPresenter loses "ScreenPresenter" and gains "Enter", giving
    // EnterQentroLoading. Both types must be registered before their signals are fired.
    auto module = engine::TypeRegistry::Global().Module("analytic-handler-tests");
    module.Class<analytichandlertest::LoadingScreen>("QentroLoadingScreenPresenter", "Tests.QentroLoadingScreenPresenter");
    module.Class<analytichandlertest::SettingPopup>("QentroSettingPopupPresenter", "Tests.QentroSettingPopupPresenter");
    auto bus = Get<foundation::SignalBus>();
    bus->Fire(screens::ScreenShowSignal{std::make_shared<analytichandlertest::LoadingScreen>()});
    bus->Fire(screens::ScreenShowSignal{std::make_shared<analytichandlertest::SettingPopup>()});
    runtime.StepFrames(2);
    EXPECT_EQ(Events("firebase"), (Names{"EnterQentroLoading", "EnterQentroSetting"}));
}

TEST_F(AnalyticHandlerTests, TheGamesHandlerIsTheOneRegistered) {
    int handlers = 0;
    int games = 0;
    for (const auto& initializable : project->ResolveAll<foundation::IInitializable>()) {
        // The comparison adds 1 when the cast succeeds and 0 otherwise, so each counter holds the
        // number of objects of that type. A second registration would raise it to 2 and fail the
        // check.
        handlers += std::dynamic_pointer_cast<QentroAnalyticHandler>(initializable) != nullptr;
        games += std::dynamic_pointer_cast<OrvaneAnalyticHandler>(initializable) != nullptr;
    }
    EXPECT_EQ(handlers, 1);
    EXPECT_EQ(games, 1);
}

} // namespace
} // namespace game_template

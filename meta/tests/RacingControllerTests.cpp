// The racing event's rules on the project scope as the runner composes it: the template's
// local-data installer registers the data and its controller, the remote maximum arrives by
// signal, the player's score is the live balance and the rivals are simulated by the clock.
#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "foundation/signals/SignalBus.h"
#include "meta/tests/RacingFixture.h"
#include "platform/device/SystemLanguage.h"
#include "services/remoteconfig/RemoteConfigFetchedSucceededSignal.h"
#include "template/utilities/CountryFlags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

namespace meta {
namespace {

using engine::DateTime;

class RacingControllerTests : public testing::RacingFixture {
protected:
    void SetUp() override { StartRacing(); }

    // The value must be in place before the signal fires, because the controller reads it in
    // response. The signal carries a raw pointer; the fixture keeps ownership.
    void FetchRemote(const std::string& maxScore) {
        remote->values[QentroEventRacingDataController::RacingEventMaxScoreKey] = maxScore;
        bus->Fire(services::RemoteConfigFetchedSucceededSignal(remote.get()));
    }
    // A rival at `score`, with `elapsed` seconds since the last simulation and `remaining` to the end.
    int RivalIndex() { return (data->yourIndex + 1) % QentroEventRacingDataController::TotalRacingPlayer; }
    // RivalIndex is the seat after the player's, wrapping at the end: with five racers, player 4
    // gives 0. It can therefore never be the player. Asking for the rival's record here also
    // creates it, which makes it part of the simulation.
    void PlaceRival(int score, double elapsed, double remaining) {
        const DateTime now = DateTime::Now();
        data->lastRandomTime = now.AddSeconds(-elapsed);
        data->endDate = now.AddSeconds(remaining);
        controller->GetPlayerData(RivalIndex()).Score = score;
    }
    // Returns the score before and after. A missing entry is reported with EXPECT and an empty
    // pair, since ASSERT cannot be used in a function that returns a value.
    std::pair<int, int> SimulateRival() {
        const auto changes = controller->SimulatePlayerScore();
        const auto* change = changes.Find(RivalIndex());
        EXPECT_NE(change, nullptr);
        return change != nullptr ? *change : std::pair<int, int>{};
    }
};

TEST_F(RacingControllerTests, TheMaximumStartsFromTheConfigurationAndTakesOnlyAPositiveRemoteInteger) {
    EXPECT_EQ(controller->RacingScoreMax(), 1000) << "the configured value until remote values arrive";
    FetchRemote("1500");
    EXPECT_EQ(controller->RacingScoreMax(), 1500);
    struct Case {
        const char* remote;
        int expected;
    };
    // The cases run in order on one controller. "0" and "-5" parse but are not positive, so the
    // 1500 fetched above stays; text that is no integer falls back to the configured 1000; 2500
    // shows that a good value is still accepted afterwards.
    for (const Case c : {Case{"0", 1500}, Case{"-5", 1500}, Case{"many", 1000}, Case{"", 1000}, Case{"2500", 2500}}) {
        FetchRemote(c.remote);
        EXPECT_EQ(controller->RacingScoreMax(), c.expected) << '"' << c.remote << '"';
    }
    EXPECT_TRUE(runtime.Log().Contains("racing_event_max_score"));
}

TEST_F(RacingControllerTests, ANewEventStartsAtSixTheDayBeforeAndEndsOnceBetweenFiveAndAHalfAndSevenDaysLater) {
    // An offset of two hours keeps local and UTC times apart, so mixing them up would be noticed.
    runtime.Clock().SetUtcOffset(std::chrono::minutes(120));
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        engine::Random::ResetShared(seed);
        QentroEventRacingData fresh;
        fresh.Init();
        // Midnight today minus 18 hours is 06:00 yesterday.
        EXPECT_EQ(fresh.startDate, DateTime::Today().AddHours(-18));
        EXPECT_EQ(fresh.startDate.Kind(), engine::DateTimeKind::Local);
        EXPECT_EQ(fresh.lastRandomTime, fresh.startDate);
        EXPECT_EQ(fresh.endDate, DateTime::MinValue);
        EXPECT_GE(fresh.yourIndex, 0);
        EXPECT_LT(fresh.yourIndex, 5);
    }
    data->startDate = DateTime::Now().AddDays(-1);
    // MinValue marks an end that has not been drawn. The first EndDate call draws and stores it,
    // so later reads must return the same date and not draw again.
    data->endDate = DateTime::MinValue;
    const DateTime end = controller->EndDate();
    EXPECT_GE(end, data->startDate.AddDays(5.5));
    EXPECT_LE(end, data->startDate.AddDays(7));
    EXPECT_EQ(data->endDate, end) << "stored on first read";
    EXPECT_EQ(controller->EndDate(), end);
    const long remain = controller->RemainSecond();
    EXPECT_EQ(remain, static_cast<long>((end - DateTime::Now()).TotalSeconds()));
}

TEST_F(RacingControllerTests, ARivalHalfwayToTheEndGainsBetween240And880AndEveryDrawStaysInside) {
    int lowest = std::numeric_limits<int>::max();
    int highest = std::numeric_limits<int>::min();
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        engine::Random::ResetShared(seed);
        // Placed anew for every seed, since a simulation changes the score and moves
        // lastRandomTime to now, which would leave the next pass no elapsed time.
        PlaceRival(0, 3600, 3600);
        const auto [before, after] = SimulateRival();
        EXPECT_EQ(before, 0);
        EXPECT_EQ(controller->GetPlayerData(RivalIndex()).Score, after);
        lowest = std::min(lowest, after);
        highest = std::max(highest, after);
    }
    // With a maximum of 1000 the target is 800, and the bounds are 0.3 and 1.1 times that. Fixed
    // seeds make the 200 draws repeatable, so the spread checks cannot fail by chance.
    EXPECT_GE(lowest, 240);
    EXPECT_LE(highest, 880);
    EXPECT_LT(lowest, 400) << "the draws spread over the range";
    EXPECT_GT(highest, 700);
    EXPECT_EQ(data->lastRandomTime, DateTime::Now());
}

TEST_F(RacingControllerTests, RivalsAboveTheTargetOrPastTheEndLoseAndTheVeryEndIsDefined) {
    // Same times as the halfway case, so the score above the target is the sole cause of the loss.
    PlaceRival(900, 3600, 3600);
    auto [before, after] = SimulateRival();
    EXPECT_LT(after, before) << "above the target of 800";
    PlaceRival(100, 3600, -3600);
    std::tie(before, after) = SimulateRival();
    EXPECT_LT(after, before) << "after the end date";
    // No time left: counted as one second, the gain clamped instead of overflowing.
    PlaceRival(0, 1e9, 0);
    // 800 points scaled by 1e9 seconds is about 8e11, while an int ends at 2147483647, so an
    // unclamped conversion could give a negative gain.
    std::tie(before, after) = SimulateRival();
    EXPECT_GT(after, 0);
    // Just past the end a far-behind rival's loss would run below the int range: it stops there.
    PlaceRival(std::numeric_limits<int>::min() + 10, 3600, -0.001);
    // There are just 10 points of room above the lowest int, so a larger loss would wrap round to
    // a huge positive score without the clamp.
    std::tie(before, after) = SimulateRival();
    EXPECT_EQ(after, std::numeric_limits<int>::min());
}

TEST_F(RacingControllerTests, ThePlayersRecordIsYouWithTheLiveBalanceAndRivalsAreGeneratedOnce) {
    platform::SystemLanguage::SetOverride("English");
    SetBalance(120);
    QentroRacingPlayerData& you = controller->GetPlayerData(data->yourIndex);
    EXPECT_EQ(you.Name, "You");
    EXPECT_EQ(you.Score, 120);
    EXPECT_EQ(you.CountryCode, "us");
    EXPECT_FALSE(you.IconAddressable.empty());
    // The reference points into the stored data, so this really overwrites the record; the next
    // GetPlayerData puts the live balance back.
    you.Score = 5;
    SetBalance(300);
    EXPECT_EQ(controller->GetPlayerData(data->yourIndex).Score, 300) << "whatever is stored";

    QentroRacingPlayerData& rival = controller->GetPlayerData(RivalIndex());
    EXPECT_NE(rival.Name, "You");
    EXPECT_FALSE(rival.Name.empty());
    const auto& codes = controller->CountryFlags()->ListCountryCode();
    EXPECT_NE(std::find(codes.begin(), codes.end(), rival.CountryCode), codes.end()) << rival.CountryCode;
    const auto& icons = config->IconAddressableSet;
    EXPECT_NE(std::find(icons.begin(), icons.end(), rival.IconAddressable), icons.end());
    const std::string name = rival.Name;
    // Clears the stored icon through the reference. The next request refills just that field and
    // keeps the generated name.
    rival.IconAddressable.clear();
    EXPECT_EQ(controller->GetPlayerData(RivalIndex()).Name, name);
    EXPECT_FALSE(controller->GetPlayerData(RivalIndex()).IconAddressable.empty()) << "an empty icon is drawn again";
    EXPECT_EQ(data->playerIndexToData.Count(), 2);

    // Only requested racers are simulated.
    EXPECT_EQ(controller->SimulatePlayerScore().Count(), 1);
    int unknown = 0;
    while (data->playerIndexToData.ContainsKey(unknown)) ++unknown;
    // AddScore does not create a missing racer, unlike GetPlayerData.
    EXPECT_THROW(controller->AddScore(unknown, 10), engine::KeyNotFoundException);
}

TEST_F(RacingControllerTests, ALanguageWithoutACountryTakesTheDefaultFlag) {
    // Set before the first request, because the country is chosen when the record is made.
    platform::SystemLanguage::SetOverride("Unknown");
    EXPECT_EQ(controller->GetPlayerData(data->yourIndex).CountryCode, "us");
    // An unknown or empty code gives the default sprite, so callers get something to draw.
    EXPECT_EQ(controller->GetCountryFlagSprite("zz"), controller->CountryFlags()->DefaultFlag());
    EXPECT_EQ(controller->GetCountryFlagSprite(""), controller->CountryFlags()->DefaultFlag());
    EXPECT_EQ(controller->GetCountryFlagSprite("jp")->name, "jp");
}

TEST_F(RacingControllerTests, TheEventIsCompleteOnceTheBalanceReachesTheMaximum) {
    // No remote value was fetched, so the configured 1000 applies; 999 and 1000 pin the limit as
    // inclusive.
    SetBalance(999);
    EXPECT_FALSE(controller->RacingEventComplete());
    SetBalance(1000);
    EXPECT_TRUE(controller->RacingEventComplete());
    // Records the balance of this moment as the score last shown.
    controller->UpdateUserOldShowScore();
    EXPECT_EQ(controller->YourOldShowScore(), 1000);
}

} // namespace
} // namespace meta

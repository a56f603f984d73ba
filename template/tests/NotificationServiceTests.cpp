/*
 * Runs the notification service on the shipped tables and checks what reaches the device's
 * notification center. Start fixes the clock, builds the project and loads the tables; the
 * load-success signal then makes the service cancel and reschedule its reminders, which the tests
 * read back from the center. Further tests drive single reminders, malformed rows and the tracking
 * of a notification that opened the game. The last one needs no project: it checks the static
 * function that turns a title into a parameter name.
 */
#include "datatables/flow/LoadBlueprintDataSucceedSignal.h"
#include "foundation/signals/SignalBus.h"
#include "platform/notifications/LocalNotificationCenter.h"
#include "services/analytics/trackers/FirebaseExtension.h"
#include "template/notifications/BaseEngineNotificationService.h"
#include "template/notifications/INotificationService.h"
#include "template/tables/QentroNotificationBlueprint.h"
#include "template/tests/QentroProjectFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace game_template {
namespace {

using namespace std::chrono_literals;

// The notification service as the composition root registers it, over the device's notification
// stand-in, on the shipped tables and the manual clock (local time is UTC here).
class NotificationServiceTests : public testing::QentroProjectFixture {
protected:
    // Every time falls on one fixed day, 15 January 2027, so At(15h, 30min) is 15:30 UTC on that
    // day and adding 24h keeps the hour of the day.
    static std::chrono::sys_seconds At(std::chrono::hours hour, std::chrono::minutes minute = 0min) {
        return std::chrono::sys_days{std::chrono::year{2027} / 1 / 15} + hour + minute;
    }
    void Start(std::chrono::sys_seconds now) {
        // The clock has to be set before the tables load, because the load triggers the scheduling
        // and the fire times count from the clock's value at that moment.
        runtime.SetUtcNow(now);
        Build();
        center = Get<platform::LocalNotificationCenter>();
        LoadTables();
        runtime.StepFrames(2);
    }
    // Loading the tables takes a few frames of the manual clock: a fire time counts from when the
    // set-up ran, within those.
    static void ExpectSoonAfter(std::chrono::system_clock::time_point fireTime, std::chrono::sys_seconds expected) {
        EXPECT_GE(fireTime, expected);
        // The range is half-open: the expected second itself passes, five seconds later fails.
        // That leaves room for the loading frames but still catches a wrong delay.
        EXPECT_LT(fireTime, expected + 5s);
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const auto& scheduled : center->ScheduledNotifications()) titles.push_back(scheduled.notification.Title);
        return titles;
    }

    // Null until Start has run; a test that calls Build itself must resolve the center on its own.
    std::shared_ptr<platform::LocalNotificationCenter> center;
};

TEST_F(NotificationServiceTests, TheFlaggedRowsAreScheduledFromTheTablesOnceTheyLoad) {
    Start(At(15h, 30min));
    ASSERT_EQ(center->Channels().count("default_channel_id"), 1u);
    EXPECT_EQ(center->Channels().at("default_channel_id").Name, "PuzzleGame");
    // The first load already cancels once, before there is anything of its own to replace, so the
    // later reload brings the count to 2.
    EXPECT_EQ(center->CancelCount(), 1);
    // The daily reward's row is not flagged; "comeback" takes a random text, "comeback_3d" its own
    // with the game's name in its placeholder.
    const auto& scheduled = center->ScheduledNotifications();
    // An ASSERT, since the lines below index both entries and would read past the end of a shorter
    // list.
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_THAT(scheduled[0].notification.Title, ::testing::AnyOf("Ready for a break?", "Coins to collect"));
    ExpectSoonAfter(scheduled[0].notification.FireTime, At(15h, 30min) + 24h);
    EXPECT_EQ(scheduled[1].notification.Title, "We miss you");
    EXPECT_EQ(scheduled[1].notification.Text, "New levels of PuzzleGame are waiting for you.");
    ExpectSoonAfter(scheduled[1].notification.FireTime, At(15h, 30min) + 72h);
    EXPECT_EQ(scheduled[1].notification.SmallIcon, "icon_0");
    EXPECT_EQ(scheduled[1].channelId, "default_channel_id");

    // A later table load cancels the earlier reminders and schedules them anew.
    Get<foundation::SignalBus>()->Fire<datatables::LoadBlueprintDataSucceedSignal>();
    runtime.StepFrames(2);
    EXPECT_EQ(center->CancelCount(), 2);
}

TEST_F(NotificationServiceTests, OnlyAFireTimeStrictlyInsideTheHourWindowIsScheduled) {
    // Delays of 24 and 72 hours both lead from 03:00 to 03:00 again, outside the rows' window, so
    // the load itself schedules nothing and the cases start from an empty list.
    Start(At(3h));
    ASSERT_TRUE(center->ScheduledNotifications().empty()) << "03:00 is outside 10-20";
    // The daily reward's reminder: hours 9 to 21, 24 hours on.
    struct Case {
        std::chrono::sys_seconds now;
        bool scheduled;
    };
    // With a 24 hour delay the fire time has the same hour as now. The hour alone is compared,
    // strictly on both sides: 20:59 has hour 20 and passes, 21:00 has 21 and fails, and 09:30
    // fails too because its hour 9 is not above 9.
    const std::vector<Case> cases{
        {At(21h, 30min), false}, {At(20h, 59min), true}, {At(9h, 30min), false}, {At(10h), true}, {At(21h), false}};
    auto service = Get<INotificationService>();
    for (const auto& c : cases) {
        // Reminders from earlier cases stay in the center, so each case is judged by the growth of
        // the list, not by its size.
        const std::size_t before = center->ScheduledNotifications().size();
        runtime.SetUtcNow(c.now);
        service->SetupCustomNotification("daily_reward", std::nullopt);
        runtime.StepFrames(1);
        const std::size_t added = center->ScheduledNotifications().size() - before;
        EXPECT_EQ(added, c.scheduled ? 1u : 0u) << "minute of the day " << (c.now - std::chrono::floor<std::chrono::days>(c.now)).count() / 60;
        if (added == 1) {
            EXPECT_EQ(center->ScheduledNotifications().back().notification.Title, "Your daily gift is ready");
            // Exact here, unlike after a table load: the clock is set right before the call, and
            // the frame stepped afterwards does not shift the fire time.
            EXPECT_EQ(center->ScheduledNotifications().back().notification.FireTime, c.now + 24h);
        }
    }
    // An explicit delay replaces the row's; an unknown id schedules nothing.
    runtime.SetUtcNow(At(3h));
    // 03:00 plus nine hours is 12:00, inside 9 to 21. The row's own 24 hours would give 03:00 and
    // be refused, so the entry found at 12:00 proves that the explicit delay was used.
    service->SetupCustomNotification("daily_reward", engine::TimeSpan(9, 0, 0));
    service->SetupCustomNotification("nothing_of_that_id", std::nullopt);
    runtime.StepFrames(1);
    ASSERT_FALSE(center->ScheduledNotifications().empty());
    EXPECT_EQ(center->ScheduledNotifications().back().notification.FireTime, At(12h));
}

TEST_F(NotificationServiceTests, AMalformedRowIsSkippedWithAWarningAndTheOthersAreScheduled) {
    Start(At(15h));
    auto table = Get<QentroNotificationBlueprint>();
    table->Clear();
    // Each of the first three rows breaks one thing: a single hour instead of two, a delay of one
    // number instead of three, a text id that cannot be resolved. The fourth is well formed and
    // comes last, so it is reached only if the earlier rows do not stop the loop.
    table->Add("short_hours", QentroNotificationRecord{"short_hours", {9}, {24, 0, 0}, true, "Random", "Random"});
    table->Add("short_delay", QentroNotificationRecord{"short_delay", {9, 21}, {24}, true, "Random", "Random"});
    table->Add("unknown_text", QentroNotificationRecord{"unknown_text", {9, 21}, {24, 0, 0}, true, "gone", "gone"});
    table->Add("good", QentroNotificationRecord{"good", {9, 21}, {2, 0, 0}, true, "comeback_3d", "comeback_3d"});
    // Drops what the first load logged, so the warnings read below stem from the reload.
    runtime.Log().Clear();
    Get<foundation::SignalBus>()->Fire<datatables::LoadBlueprintDataSucceedSignal>();
    runtime.StepFrames(2);

    std::vector<std::string> warnings;
    for (const auto& entry : runtime.Log().Entries(engine::LogSeverity::Warning)) warnings.push_back(entry.message);
    EXPECT_THAT(warnings, ::testing::Contains(::testing::HasSubstr("Notification short_hours skipped")));
    EXPECT_THAT(warnings, ::testing::Contains(::testing::HasSubstr("Notification short_delay skipped")));
    EXPECT_THAT(warnings, ::testing::Contains(::testing::HasSubstr("Notification unknown_text skipped")));
    // The full list is compared, which also shows that the reminders scheduled by Start were
    // cancelled.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"We miss you"}));
    ExpectSoonAfter(center->ScheduledNotifications().back().notification.FireTime, At(17h));
}

TEST_F(NotificationServiceTests, AnOpeningNotificationIsTrackedUnderAValidParameterName) {
    platform::LocalNotification opened;
    opened.Title = "Ready for a break?";
    opened.Text = "A quick puzzle is waiting.";
    runtime.SetUtcNow(At(12h));
    // Start is not used here: it would load the tables before the opening notification is set, and
    // that has to be in place when the load runs.
    Build();
    Get<platform::LocalNotificationCenter>()->SetOpenedBy(opened);
    LoadTables();
    runtime.StepFrames(3);
    std::vector<boost::json::object> events;
    for (auto& record : Calls("firebase", "LogEvent")) {
        // Other events may be logged during the start, so they are filtered by name before the
        // count is checked.
        if (record.at("name").as_string() == "LocalNotificationOpened") events.push_back(record);
    }
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FALSE(events[0].contains("rejected"));
    EXPECT_EQ(events[0].at("params").as_object().at("Ready_for_a_break"), boost::json::value("A quick puzzle is waiting."));
    EXPECT_TRUE(runtime.Log().Contains("orvLog: Notification Opened: Ready for a break? - A quick puzzle is waiting."));
}

TEST(NotificationParameterNameTests, EveryTitleBecomesANameTheTrackersAccept) {
    // Spaces become underscores and other characters outside letters, digits and underscores are
    // dropped, including both bytes of the accented letter. A leading digit or the reserved
    // "firebase_" gets "n_" in front, a title with nothing left becomes "n", and the long one is
    // cut to 40 characters.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Ready for a break?", "Ready_for_a_break"},
        {"3 new levels!", "n_3_new_levels"},
        {"", "n"},
        {"???", "n"},
        {"firebase_rocks", "n_firebase_rocks"},
        {"Caf\xC3\xA9 time", "Caf_time"},
        {"An extremely long notification title that goes on and on", "An_extremely_long_notification_title_tha"},
    };
    for (const auto& [title, name] : cases) {
        const std::string sanitised = BaseEngineNotificationService::ToParameterName(title);
        EXPECT_EQ(sanitised, name) << title;
        // Checked against the tracker's own rule as well, so a change to either side that breaks
        // their agreement shows up here.
        EXPECT_EQ(services::FirebaseExtension::IsNameValid(sanitised), services::FirebaseExtension::Valid) << title;
    }
}

} // namespace
} // namespace game_template

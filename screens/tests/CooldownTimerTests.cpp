/*
 * Checks a countdown that reports the seconds left at each tick, and the short text made from a
 * time span. The fixture builds a container, starts the timer through it and records each report
 * beside the clock's whole second, so an expected list shows both when and what. Simulated frames
 * drive the ticks, while a signal on the bus stands for time spent away. The first tick reports
 * the starting value before anything is taken off, so a countdown of N seconds by the second
 * completes at N + 1.
 */
#include "engine/di/Lifetime.h"
#include "engine/time/TimeSpan.h"
#include "foundation/app/UpdateTimeAfterFocusSignal.h"
#include "foundation/signals/SignalBus.h"
#include "testkit/ProjectScopeFixture.h"
#include "screens/widgets/AutoCooldownTimer.h"
#include "screens/widgets/FormatNumberHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace screens {
namespace {

class AutoCooldownTimerTest : public testkit::ProjectScopeFixture {
protected:
    AutoCooldownTimerTest() {
        scope = BuildProject([](engine::di::ContainerBuilder& builder) {
            builder.Register<AutoCooldownTimer>(engine::di::Lifetime::Transient).AsSelf();
        });
        // Bus and timer come from the same scope, so a signal fired here reaches the timer.
        bus = scope->Resolve<foundation::SignalBus>();
        timer = scope->Resolve<AutoCooldownTimer>();
    }

    // Seconds reported per tick, with the whole second of the clock at which each came.
    void Start(std::int64_t seconds) {
        timer->CountDown(
            seconds, [this](std::int64_t left) { reports.emplace_back(Now(), left); }, [this] { completions.push_back(Now()); });
    }
    // Rounded, because a cast alone would cut a clock at 2.9999 down to 2.
    int Now() { return static_cast<int>(std::lround(runtime.GetRuntime().UnscaledTime())); }
    void Resume(double away) {
        foundation::UpdateTimeAfterFocusSignal signal;
        signal.MinimizeTime = away;
        bus->Fire(signal);
    }
    // Whole seconds in quarter-second frames, so every tick lands inside a frame.
    void RunSeconds(int seconds) { runtime.RunFor(static_cast<float>(seconds), 0.25f); }

    std::shared_ptr<engine::di::LifetimeScope> scope;
    std::shared_ptr<foundation::SignalBus> bus;
    std::shared_ptr<AutoCooldownTimer> timer;
    std::vector<std::pair<int, std::int64_t>> reports;
    std::vector<int> completions;
};

// The bounds are exclusive: exactly 30 days already ticks by the hour, exactly one day by the
// minute and exactly 3600 s by the second. Zero and negative values still give 1. The suite has
// its own name because googletest does not let TEST and TEST_F share one.
TEST(AutoCooldownTimerTickTest, TickShrinksAsTheEndNears) {
    const std::int64_t day = 86400;
    const struct {
        std::int64_t left;
        std::int64_t tick;
    } cases[] = {
        {30 * day + 1, day}, {30 * day, 3600}, {day + 1, 3600}, {day, 60}, {3601, 60}, {3600, 1}, {1, 1}, {0, 1}, {-5, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AutoCooldownTimer::TickFor(c.left), c.tick) << c.left;
    }
}

TEST_F(AutoCooldownTimerTest, ThreeSecondsReportThreeToZeroAndCompleteAtFour) {
    Start(3);
    RunSeconds(5);
    EXPECT_EQ(reports, (std::vector<std::pair<int, std::int64_t>>{{1, 3}, {2, 2}, {3, 1}, {4, 0}}));
    EXPECT_EQ(completions, std::vector<int>{4});
    EXPECT_FALSE(timer->IsRunning());
}

// Zero still waits for a tick: completion comes at second 1, not inside CountDown.
TEST_F(AutoCooldownTimerTest, ZeroSecondsReportZeroAndCompleteAtTheFirstTick) {
    Start(0);
    RunSeconds(3);
    EXPECT_EQ(reports, (std::vector<std::pair<int, std::int64_t>>{{1, 0}}));
    EXPECT_EQ(completions, std::vector<int>{1});
}

TEST_F(AutoCooldownTimerTest, TwoHoursTickByTheMinuteThenBySecondsAfterAResume) {
    Start(2 * 3600);
    RunSeconds(120);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1], (std::pair<int, std::int64_t>{120, 2 * 3600 - 60}));
    reports.clear();
    // 1 h 1 min 40.9 s away: the fraction is dropped.
    Resume(3600 + 60 + 40.9);
    // The stored value is what the next tick will report: after 7200 and 7140 it is 7080, and 7080
    // - 3700 = 3380. That is under an hour, so ticks now come each second.
    EXPECT_EQ(timer->CurrentCooldownTime(), 2 * 3600 - 120 - 3700);
    RunSeconds(2);
    EXPECT_EQ(reports, (std::vector<std::pair<int, std::int64_t>>{{121, 3380}, {122, 3379}}));
}

TEST_F(AutoCooldownTimerTest, TheTickBecomesOneSecondAtTheFirstTickWithAnHourLeft) {
    Start(3600 + 90);
    RunSeconds(181);
    // At 180 s, 3570 s are left: the countdown restarts by seconds without subtracting, so 3570 is
    // heard twice.
    const std::vector<std::pair<int, std::int64_t>> tail(reports.end() - 4, reports.end());
    EXPECT_EQ(tail, (std::vector<std::pair<int, std::int64_t>>{{60, 3690}, {120, 3630}, {180, 3570}, {181, 3570}}));
    EXPECT_EQ(timer->CurrentCooldownTime(), 3569);
}

// The second resume and three seconds of frames add no completion and no report, so completing
// through a resume skips the report callback and ends the ticking.
TEST_F(AutoCooldownTimerTest, AResumeLongerThanWhatIsLeftCompletesOnceAndLaterResumesAreIgnored) {
    Start(100);
    Resume(500.0);
    Resume(500.0);
    RunSeconds(3);
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_TRUE(reports.empty());
}

TEST_F(AutoCooldownTimerTest, ADisposedTimerIgnoresResumesAndAStartedAgainOneHearsThem) {
    Start(100);
    timer->Dispose();
    Resume(500.0);
    EXPECT_TRUE(completions.empty());
    // Dispose leaves the remaining time readable and unchanged.
    EXPECT_EQ(timer->CurrentCooldownTime(), 100);
    Start(100);
    Resume(40.0);
    EXPECT_EQ(timer->CurrentCooldownTime(), 60);
}

// If the first countdown kept its interval, seconds 2 and 3 would each carry two reports.
TEST_F(AutoCooldownTimerTest, ASecondCountDownReplacesTheRunningOne) {
    Start(10);
    RunSeconds(1);
    Start(5);
    RunSeconds(2);
    // One interval: ticks of the new countdown only, one per second.
    EXPECT_EQ(reports, (std::vector<std::pair<int, std::int64_t>>{{1, 10}, {2, 5}, {3, 4}}));
}

// A clock moved back can give a negative span; subtracting it would raise the time left to 130.
TEST_F(AutoCooldownTimerTest, ANegativeTimeAwayTakesNothingOff) {
    Start(100);
    Resume(-30.0);
    EXPECT_EQ(timer->CurrentCooldownTime(), 100);
    EXPECT_TRUE(timer->IsRunning());
}

TEST_F(AutoCooldownTimerTest, ACompletionCallbackMayStartTheTimerAgain) {
    // An empty report callback is accepted. The outer countdown completes at second 1 and the
    // inner one starts from inside that callback, so ending the first must not stop the second.
    timer->CountDown(0, {}, [this] { timer->CountDown(2, [this](std::int64_t left) { reports.emplace_back(Now(), left); }); });
    RunSeconds(4);
    EXPECT_EQ(reports, (std::vector<std::pair<int, std::int64_t>>{{2, 2}, {3, 1}, {4, 0}}));
}

// The rest is cut, not rounded: 2 h 59 min gives "2 hours" and 90 s gives "1 minute". The plural
// begins at 2, so zero reads "0 second".
TEST(FormatNumberHelperTest, ShortTimeStringTakesTheLargestComponent) {
    using engine::TimeSpan;
    const struct {
        TimeSpan span;
        std::string text;
    } cases[] = {
        {TimeSpan::FromHours(2) + TimeSpan::FromMinutes(59), "2 hours"},
        {TimeSpan::FromSeconds(59), "59 seconds"},
        {TimeSpan::FromSeconds(1), "1 second"},
        {TimeSpan::FromSeconds(0), "0 second"},
        {TimeSpan::FromSeconds(90), "1 minute"},
        {TimeSpan::FromDays(1) + TimeSpan::FromHours(23), "1 day"},
        {TimeSpan::FromDays(3), "3 days"},
        {TimeSpan::FromHours(1), "1 hour"},
        {TimeSpan::FromMinutes(2), "2 minutes"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumberHelper::ToShortTimeString(c.span), c.text);
    }
}

} // namespace
} // namespace screens

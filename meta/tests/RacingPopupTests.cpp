// The racing popup on the real screen manager with its shipped view template (five rows), through
// a small subclass of the test's own: the game's subclass is not part of the template.
#include "engine/di/InjectableRegistry.h"
#include "engine/types/TypeRegistry.h"
#include "meta/racing/QentroRacingEventScreenPresenter.h"
#include "meta/tests/RacingFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace meta {
namespace {

// Keeps the base popup's behaviour and only lets tests look in: it counts the completion checks
// and shows whether the protected cooldown timer is running.
class TestRacingPopup final : public QentroRacingEventScreenPresenter {
public:
    TestRacingPopup(std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logger,
                    std::shared_ptr<QentroEventRacingDataController> controller,
                    std::shared_ptr<screens::AutoCooldownTimer> timer)
        : QentroRacingEventScreenPresenter(std::move(signalBus), std::move(logger), std::move(controller), std::move(timer)) {}

    void CheckRacingEventComplete() override {
        ++checks;
        QentroRacingEventScreenPresenter::CheckRacingEventComplete();
    }
    bool CountingDown() const { return autoCooldownTimer->IsRunning(); }

    int checks = 0;
};

class RacingPopupTests : public testing::RacingFixture {
protected:
    // gtest builds a new fixture for each test, so this registration runs again every time. It
    // sits in the constructor because that runs before SetUp, which starts the scene; the popup
    // type is then known before the first Open.
    RacingPopupTests() {
        engine::TypeRegistry::Global()
            .Module("meta_tests")
            .Class<TestRacingPopup>("TestRacingPopup", "Test.TestRacingPopup")
            .Base<QentroRacingEventScreenPresenter>();
        engine::di::Injectable<TestRacingPopup>();
    }
    void SetUp() override {
        // Has to come first: data is null until the scene has started.
        StartRacing();
        // Two days into a week-long race.
        const engine::DateTime now = engine::DateTime::Now();
        data->startDate = now.AddDays(-2);
        data->lastRandomTime = now.AddDays(-2);
        // The extra hour absorbs the time that passes before the popup reads the clock. With
        // exactly five days, the time left would already be a little under five days, and the "5
        // days" check could not be relied on.
        data->endDate = now.AddDays(5).AddHours(1);
    }
    // The two frames let the opening get under way before a test looks. A test that wants the bars
    // earlier in their tween calls Open itself and skips them.
    std::shared_ptr<TestRacingPopup> OpenPopup() {
        auto popup = Open<TestRacingPopup>();
        runtime.StepFrames(2);
        return popup;
    }
    // Dereferences each step without a check, so the popup must have a view; do not use the
    // returned reference after DestroyView.
    static QentroRacingEventScreenView& ViewOf(TestRacingPopup& popup) {
        return *popup.CurrentTransform()->GetSceneObject()->GetComponent<QentroRacingEventScreenView>();
    }
    static QentroRacingRowView& Row(TestRacingPopup& popup, int index) {
        return *ViewOf(popup).playerSliders[static_cast<std::size_t>(index)].Get();
    }
    // The player next after the user, wrapping at the end: with five players, index 4 gives (4 +
    // 1) % 5 = 0.
    int Rival() const { return (data->yourIndex + 1) % QentroEventRacingDataController::TotalRacingPlayer; }
};

TEST_F(RacingPopupTests, AWonRaceShowsTheBalanceOverTheMaximumAndOnlyThePlayersChestAnimates) {
    SetBalance(1200);
    auto popup = OpenPopup();
    QentroRacingEventScreenView& view = ViewOf(*popup);
    EXPECT_EQ(view.userCurrentAmountText.Get()->GetText(), "1200/1000");
    EXPECT_EQ(view.countDownText.Get()->GetText(), "5 days") << "written at the opening";
    for (int i = 0; i < 5; ++i) {
        QentroRacingRowView& row = Row(*popup, i);
        const bool you = i == data->yourIndex;
        EXPECT_EQ(row.IsPlayer, you) << i;
        // Compares two booleans, so it also fails if a rival's row is named "You".
        EXPECT_EQ(row.nameText.Get()->GetText() == "You", you) << i;
        EXPECT_EQ(row.buttonChest.Get()->Enabled(), you) << i;
        EXPECT_EQ(row.animatorButtonChest.Get()->Enabled(), you) << i;
        EXPECT_NE(row.flagImage.Get()->GetSprite(), nullptr) << i;
    }
    // The player's bar starts at the progression cap, then follows the gain past it.
    QentroRacingRowView& you = Row(*popup, data->yourIndex);
    EXPECT_NEAR(you.progressSlider.Get()->Value(), 0.2f, 0.05f) << "a frame into the gain from 0";
    runtime.RunFor(1.1f);
    // After 1.1 seconds the gain has played out. 1200 of 1000 would be 1.2, but both bars stop at
    // 1.0, while the score text and the stored old score keep the full 1200.
    EXPECT_FLOAT_EQ(view.progressSlider.Get()->Value(), 1.0f);
    EXPECT_FLOAT_EQ(you.progressSlider.Get()->Value(), 1.0f);
    EXPECT_EQ(you.scoreText.Get()->GetText(), "1200");
    EXPECT_EQ(data->YourOldShowScore, 1200);

    // Counted from here, so checks made during the opening do not affect the result.
    const int before = popup->checks;
    you.buttonChest.Get()->Press();
    EXPECT_EQ(popup->checks, before + 1) << "the chest asks whether the race is won";
}

TEST_F(RacingPopupTests, ASecondOpeningWithoutAChangeAnimatesNothing) {
    SetBalance(300);
    auto popup = OpenPopup();
    EXPECT_FALSE(popup->Tweens().empty());
    runtime.RunFor(1.1f);
    popup->CloseView();
    // Gives the closing time to finish; the assert below makes sure the next Open is a real second
    // opening.
    runtime.RunFor(1.0f);
    ASSERT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Closed);
    EXPECT_TRUE(popup->Tweens().empty());
    // The result is not kept because the checks go on through popup, which relies on the manager
    // reopening the same presenter.
    Open<TestRacingPopup>();
    EXPECT_TRUE(popup->Tweens().empty()) << "no gain, no time for the rivals";
    EXPECT_FLOAT_EQ(ViewOf(*popup).progressSlider.Get()->Value(), 0.3f);
    EXPECT_FALSE(Row(*popup, data->yourIndex).animatorButtonChest.Get()->Enabled()) << "300 of 1000";
}

TEST_F(RacingPopupTests, RivalBarsStartAtTheirOldScoreAndEndAtOrBelowTheProgression) {
    controller->GetPlayerData(Rival()).Score = 100;
    // Far behind schedule: the rival's simulated jump passes 80 % of the maximum.
    data->lastRandomTime = engine::DateTime::Now().AddDays(-50);
    auto popup = Open<TestRacingPopup>();
    QentroRacingRowView& rival = Row(*popup, Rival());
    // From the old score (0.1) on, a frame into its tween.
    EXPECT_GE(rival.progressSlider.Get()->Value(), 0.1f);
    EXPECT_LT(rival.progressSlider.Get()->Value(), 0.3f);
    runtime.RunFor(1.1f);
    const int score = data->playerIndexToData.Find(Rival())->Score;
    EXPECT_GT(score, 800);
    EXPECT_EQ(rival.scoreText.Get()->GetText(), std::to_string(score));
    // The text carries the real score but the bar stops at 0.8: a score of 850 would otherwise
    // fill it to 0.85.
    EXPECT_FLOAT_EQ(rival.progressSlider.Get()->Value(), 0.8f);
}

TEST_F(RacingPopupTests, TheCountdownRunsOnWhileClosedAndEndsWithTheView) {
    auto popup = OpenPopup();
    popup->CloseView();
    runtime.RunFor(1.0f);
    EXPECT_TRUE(popup->CountingDown());
    // Closing alone left the timer running; destroying the view is what stops it, checked two
    // frames later.
    popup->DestroyView();
    runtime.StepFrames(2);
    EXPECT_FALSE(popup->CountingDown());
}

} // namespace
} // namespace meta

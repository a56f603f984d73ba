/*
 * Fills the racing popup and animates what changed since the last showing. OnViewReady wires the
 * close button, starts the countdown and fills the rows, which also creates the racers; BindData
 * relies on those racers when it takes the player's gain and one simulation step from the
 * controller and turns them into tweens. Callbacks check weak references first, because the
 * presenter or a widget may be gone when they fire. Tweens gather in tweenList until Dispose kills
 * those still active.
 */
#include "meta/racing/QentroRacingEventScreenPresenter.h"

#include "engine/text/Format.h"
#include "engine/time/TimeSpan.h"
#include "engine/tween/Animate.h"
#include "engine/types/RegisterType.h"
#include "screens/views/PopupInfoAttribute.h"
#include "screens/widgets/FormatNumberHelper.h"

#include <algorithm>
#include <string>

namespace meta {

using engine::tween::TweenTime;

QentroRacingEventScreenPresenter::QentroRacingEventScreenPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logger,
    std::shared_ptr<QentroEventRacingDataController> racingDataController,
    std::shared_ptr<screens::AutoCooldownTimer> autoCooldownTimer)
    : QentroBasePopupPresenter(std::move(signalBus), std::move(logger)),
      racingDataController(std::move(racingDataController)), autoCooldownTimer(std::move(autoCooldownTimer)) {}

void QentroRacingEventScreenPresenter::OnViewReady() {
    QentroBasePopupPresenter::OnViewReady();
    // The callbacks capture a raw this, which is valid only while the presenter lives; the weak
    // pointer beside it lets a late call do nothing.
    const std::weak_ptr<screens::IScreenPresenter> self = weak_from_this();
    View()->closeButton.Get()->OnClick().Add([this, self] {
        if (!self.expired()) OnClickClose();
    });
    // The tick's own argument is ignored: WriteCountDown reads the remaining time afresh, so the
    // text follows the clock.
    autoCooldownTimer->CountDown(racingDataController->RemainSecond(), [this, self](std::int64_t) {
        if (!self.expired()) WriteCountDown();
    });
    // Must come before BindData, since SimulatePlayerScore moves only racers that GetPlayerData
    // has already stored.
    InitPlayerRowView();
}

void QentroRacingEventScreenPresenter::WriteCountDown() {
    if (!HasLiveView()) return;
    if (engine::ui::Text* text = View()->countDownText.TryGet()) {
        text->SetText(screens::FormatNumberHelper::ToShortTimeString(
            engine::TimeSpan::FromSeconds(static_cast<double>(racingDataController->RemainSecond()))));
    }
}

// Null for an index without a row and for a row that is gone, so callers can skip racers that have
// nothing to show.
QentroRacingRowView* QentroRacingEventScreenPresenter::Row(int index) const {
    const auto& rows = View()->playerSliders;
    if (index < 0 || index >= static_cast<int>(rows.size())) return nullptr;
    return rows[static_cast<std::size_t>(index)].TryGet();
}

void QentroRacingEventScreenPresenter::InitPlayerRowView() {
    const std::weak_ptr<screens::IScreenPresenter> self = weak_from_this();
    const int count = static_cast<int>(View()->playerSliders.size());
    // Runs over the view's rows, not the racer count, so a racer is requested only where a live
    // row exists.
    for (int i = 0; i < count; ++i) {
        QentroRacingRowView* row = Row(i);
        if (row == nullptr) continue;
        row->InitView(racingDataController->GetPlayerData(i), i, [this, self] {
            if (!self.expired()) CheckRacingEventComplete();
        });
    }
}

engine::Task<void> QentroRacingEventScreenPresenter::BindData() {
    QentroRacingEventScreenView& view = *View();
    // Before the first tick, which may be an hour or a day away.
    WriteCountDown();
    // Read before the update below overwrites it with the balance; in the other order the gain
    // would come out as zero.
    const int oldShowScore = racingDataController->YourOldShowScore();
    racingDataController->UpdateUserOldShowScore();
    const int newScore = racingDataController->YourNewScore();
    const float max = static_cast<float>(racingDataController->RacingScoreMax());
    // A share of the maximum: an old score of 200 and a new one of 350 out of 1000 move the bar
    // from 0.2 to 0.35.
    const float yourOldProgress = static_cast<float>(oldShowScore) / max;
    const float progression = racingDataController->RacingMaxProgression();

    view.userCurrentAmountText.Get()->SetText(engine::Format("{0}/{1}", newScore, racingDataController->RacingScoreMax()));
    engine::ui::Slider* overall = view.progressSlider.Get();
    overall->SetValue(yourOldProgress);
    QentroRacingRowView* you = Row(racingDataController->YourIndex());
    engine::ui::Slider* yourBar = you != nullptr ? you->progressSlider.TryGet() : nullptr;
    if (yourBar != nullptr) yourBar->SetValue(std::clamp(yourOldProgress, 0.0f, progression));

    const float yourNewProgress = static_cast<float>(newScore) / max;
    if (yourNewProgress > yourOldProgress) {
        // The tween may outlast the widgets, so it holds references that are checked on each step.
        // A player without a row gives an empty reference, and only the overall bar moves.
        const engine::Ref<engine::ui::Slider> overallRef(overall);
        const engine::Ref<engine::ui::Slider> barRef(yourBar);
        auto bars = engine::tween::AnimateFloat(yourOldProgress, yourNewProgress, 1.0f, [overallRef, barRef](float value) {
            if (auto* live = overallRef.TryGet()) live->SetValue(value);
            if (auto* live = barRef.TryGet()) live->SetValue(value);
        });
        bars->WithTime(TweenTime::Unscaled);
        tweenList.push_back(bars);
        const engine::Ref<engine::ui::Text> scoreRef(you != nullptr ? you->scoreText.TryGet() : nullptr);
        auto score = engine::tween::AnimateInt(oldShowScore, newScore, 1.0f, [scoreRef](int value) {
            if (auto* live = scoreRef.TryGet()) live->SetText(std::to_string(value));
        });
        score->WithTime(TweenTime::Unscaled);
        tweenList.push_back(score);
    }

    // This call changes the stored scores and restarts the simulation clock, so it should run once
    // per showing.
    for (const auto& [index, change] : racingDataController->SimulatePlayerScore()) {
        QentroRacingRowView* row = Row(index);
        engine::ui::Slider* bar = row != nullptr ? row->progressSlider.TryGet() : nullptr;
        if (bar == nullptr) continue;
        const auto [before, after] = change;
        const float from = static_cast<float>(before) / max;
        const float to = static_cast<float>(after) / max;
        bar->SetValue(from);
        // Without a gain the bar rests at its old value. The negated test also skips a ratio that
        // is not a number, as 0 / 0 gives.
        if (!(from < to)) continue;
        const engine::Ref<engine::ui::Slider> barRef(bar);
        // The bar stops at progression while the score text counts on to the full value: with a
        // progression of 0.8, a rival reaching 0.83 is drawn at 0.8.
        auto move = engine::tween::AnimateFloat(from, std::clamp(to, 0.0f, progression), 1.0f, [barRef](float value) {
            if (auto* live = barRef.TryGet()) live->SetValue(value);
        });
        move->WithTime(TweenTime::Unscaled);
        tweenList.push_back(move);
        const engine::Ref<engine::ui::Text> scoreRef(row->scoreText.TryGet());
        auto score = engine::tween::AnimateInt(before, after, 1.0f, [scoreRef](int value) {
            if (auto* live = scoreRef.TryGet()) live->SetText(std::to_string(value));
        });
        score->WithTime(TweenTime::Unscaled);
        tweenList.push_back(score);
    }

    // Relies on InitView having set IsPlayer on each live row.
    for (const auto& row : view.playerSliders) {
        if (QentroRacingRowView* live = row.TryGet()) live->CheckStatus();
    }
    // The hook also runs on every bind, not just on a chest click, so an override must check for
    // itself that the race is won.
    CheckRacingEventComplete();
    co_return;
}

void QentroRacingEventScreenPresenter::OnClickClose() { CloseView(); }

void QentroRacingEventScreenPresenter::CheckRacingEventComplete() { racingDataController->RacingEventComplete(); }

void QentroRacingEventScreenPresenter::OnViewDestroyed() {
    QentroBasePopupPresenter::OnViewDestroyed();
    autoCooldownTimer->Dispose();
}

// Finished tweens are passed over, and clearing the list leaves a second call nothing to kill.
void QentroRacingEventScreenPresenter::Dispose() {
    QentroBasePopupPresenter::Dispose();
    for (const auto& tween : tweenList) {
        if (tween != nullptr && tween->IsActive()) tween->Kill(false);
    }
    tweenList.clear();
}

ENGINE_REGISTER_TYPE(QentroRacingEventScreenPresenter, "Qentro.Racing.") {
    module.Class<QentroRacingEventScreenPresenter>(names).Attribute(
        screens::PopupInfoAttribute("QentroRacingEventScreenView", false, false, false));
}

} // namespace meta

/*
 * Reacts to each shown screen by asking whether it may carry the daily reward popup and, if so,
 * refreshing the reward status before queueing the popup. Control runs from the signal bus through
 * OnScreenShow and CheckAndShow to ShowDailyRewardPopup, which can also be called directly and
 * then works on the status as it stands. The flag canShowReward is shared by these calls and stops
 * unforced ones once the first-open rule has applied. Initialize starts the listening; Dispose
 * ends it and cancels a check still waiting.
 */
#include "template/smallservices/QentroDailyRewardService.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "template/utilities/PresenterTypes.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace game_template {

QentroDailyRewardService::QentroDailyRewardService(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<QentroDailyRewardController> dailyRewardController,
    std::shared_ptr<INotificationService> notificationService,
    std::shared_ptr<screens::GameQueueActionContext> gameQueueActionContext,
    std::shared_ptr<QentroFeatureConfig> featureConfig,
    std::shared_ptr<QentroGameSessionDataController> qentroGameSessionDataController,
    std::shared_ptr<GameFeaturesSetting> gameFeaturesSetting, std::shared_ptr<foundation::ILogService> logService)
    : signalBus(std::move(signalBus)), dailyRewardController(std::move(dailyRewardController)),
      notificationService(std::move(notificationService)), gameQueueActionContext(std::move(gameQueueActionContext)),
      featureConfig(std::move(featureConfig)), qentroGameSessionDataController(std::move(qentroGameSessionDataController)),
      gameFeaturesSetting(std::move(gameFeaturesSetting)), logService(std::move(logService)) {}

void QentroDailyRewardService::Initialize() {
    // The callback is bound to the raw this pointer, so the subscription is kept in subscriptions,
    // where Dispose can end it.
    subscriptions.Add(signalBus->SubscribeScoped<screens::ScreenShowSignal>(
        foundation::SignalBus::Callback<screens::ScreenShowSignal>::Bind(this, &QentroDailyRewardService::OnScreenShow)));
}

void QentroDailyRewardService::Dispose() {
    subscriptions.EndAll();
    // Cancels the token held by a CheckAndShow still waiting, so it returns instead of showing a
    // popup after disposal.
    lifespan.End();
}

void QentroDailyRewardService::OnScreenShow(const screens::ScreenShowSignal& signal) {
    // A signal without a presenter is ignored. The task is not awaited, so the signal's sender
    // does not wait for the status check.
    if (signal.ScreenPresenter && IsScreenCanShowDailyReward(*signal.ScreenPresenter)) CheckAndShow().Forget();
}

bool QentroDailyRewardService::IsScreenCanShowDailyReward(const screens::IScreenPresenter& presenter) const {
    if (Config().isCustomScreenTrigger) {
        // Configured ids are compared with the presenter's exact type name; an empty list matches
        // no screen.
        const std::string name = PresenterTypes::NameOf(presenter);
        return std::find(Config().screenTriggerIds.begin(), Config().screenTriggerIds.end(), name) !=
               Config().screenTriggerIds.end();
    }
    return PresenterTypes::IsA(presenter, HomeSimpleScreenPresenter) ||
           PresenterTypes::IsA(presenter, HomeTapToPlayScreenPresenter);
}

bool QentroDailyRewardService::IsFirstOpenGame() const { return qentroGameSessionDataController->OpenTime() == 1; }

engine::Task<void> QentroDailyRewardService::CheckAndShow() {
    // Taken before the wait, since Dispose may run while the status check is pending.
    const engine::CancellationToken life = lifespan.Token();
    auto check = dailyRewardController->CheckRewardStatus();
    co_await check;
    if (life.IsCancellationRequested()) co_return;
    // Read after the wait, so the status is advanced even when the popup feature is switched off.
    if (featureConfig->IsDailyRewardEnable) ShowDailyRewardPopup(false);
}

void QentroDailyRewardService::ShowDailyRewardPopup(bool force) {
    // Force skips this flag alone; the first-open, claim and popup lookup checks below still
    // apply.
    if (!force && !canShowReward) return;
    // With showOnFirstOpen off and OpenTime() at 1, the flag drops and later unforced calls stop
    // above; at 2 the call goes on.
    if (!Config().showOnFirstOpen && IsFirstOpenGame()) {
        canShowReward = false;
        return;
    }
    if (!dailyRewardController->CanClaimReward()) return;
    const std::optional<engine::TypeKey> popup = PresenterTypes::Find(DailyRewardPopupPresenter);
    // Checked before the reminder is set up, so a game without the popup gets a log line and no
    // reminder.
    if (!popup) {
        logService->Error(std::string("orvLog: QentroDailyRewardService: no ") + DailyRewardPopupPresenter + " in the game");
        return;
    }
    notificationService->SetupCustomNotification(Config().notificationId, std::nullopt);
    gameQueueActionContext->AddScreenToQueueAction<QentroDailyRewardPopupModel>(
        *popup, std::make_shared<QentroDailyRewardPopupModel>());
}

engine::Task<void> QentroDailyRewardService::ShowDailyRewardPopupAsync(bool force) {
    ShowDailyRewardPopup(force);
    // Nothing is awaited: the task ends once the popup is queued, not when the player closes it.
    co_return;
}

ENGINE_REGISTER_TYPE(QentroDailyRewardService, "Qentro.") {
    module.Class<QentroDailyRewardService>(names).Interface<foundation::IInitializable, engine::di::IDisposable>();
    engine::di::Injectable<QentroDailyRewardService>();
}

} // namespace game_template

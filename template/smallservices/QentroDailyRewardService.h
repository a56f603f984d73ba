/*
 * Declares the service that ties screen signals, reward status, reminders and the screen queue
 * together for the daily reward. Its collaborators are injected as shared pointers, and the order
 * in Dependencies matches the constructor's parameters. Apart from the injected objects it keeps
 * one flag, the signal subscription and a lifespan that guards its asynchronous check. Initialize
 * has to run before any screen can trigger it, and Dispose closes both the subscription and the
 * lifespan.
 */
#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "engine/tasks/Lifespan.h"
#include "engine/tasks/Task.h"
#include "foundation/di/IInitializable.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "screens/queue/GameQueueActionContext.h"
#include "screens/signals/ScreenShowSignal.h"
#include "template/config/GameFeaturesSetting.h"
#include "template/config/QentroFeatureConfig.h"
#include "template/controllers/QentroDailyRewardController.h"
#include "template/controllers/QentroGameSessionDataController.h"
#include "template/notifications/INotificationService.h"

#include <memory>

namespace game_template {

// The daily reward popup's model: it carries nothing.
struct QentroDailyRewardPopupModel {};

// On a home screen (or the configured ones): advances the daily reward status and, when a day can
// be claimed, schedules the reminder and queues the daily reward popup on that screen. Nothing
// registers it.
class QentroDailyRewardService final : public foundation::IInitializable, public engine::di::IDisposable {
public:
    // Presenters are named by string and resolved through PresenterTypes at run time, so this
    // header needs none of their classes; a renamed presenter must be renamed here too.
    static constexpr const char* DailyRewardPopupPresenter = "QentroDailyRewardPopupPresenter";
    static constexpr const char* HomeSimpleScreenPresenter = "QentroHomeSimpleScreenPresenter";
    static constexpr const char* HomeTapToPlayScreenPresenter = "QentroHomeTapToPlayScreenPresenter";

    using Dependencies =
        engine::di::Deps<foundation::SignalBus, QentroDailyRewardController, INotificationService,
                         screens::GameQueueActionContext, QentroFeatureConfig, QentroGameSessionDataController,
                         GameFeaturesSetting, foundation::ILogService>;
    QentroDailyRewardService(std::shared_ptr<foundation::SignalBus> signalBus,
                             std::shared_ptr<QentroDailyRewardController> dailyRewardController,
                             std::shared_ptr<INotificationService> notificationService,
                             std::shared_ptr<screens::GameQueueActionContext> gameQueueActionContext,
                             std::shared_ptr<QentroFeatureConfig> featureConfig,
                             std::shared_ptr<QentroGameSessionDataController> qentroGameSessionDataController,
                             std::shared_ptr<GameFeaturesSetting> gameFeaturesSetting,
                             std::shared_ptr<foundation::ILogService> logService);

    void Initialize() override;
    void Dispose() override;

    void OnScreenShow(const screens::ScreenShowSignal& signal);
    // The configured ids replace the two home screens rather than adding to them.
    bool IsScreenCanShowDailyReward(const screens::IScreenPresenter& presenter) const;
    // True while the session controller's open count is exactly 1.
    bool IsFirstOpenGame() const;
    // Does not refresh the reward status itself. Force overrides canShowReward and no other
    // condition.
    void ShowDailyRewardPopup(bool force);
    // The same step as a task, for callers that need something to await; it does not report
    // whether a popup was queued.
    engine::Task<void> ShowDailyRewardPopupAsync(bool force);

private:
    // Read through the settings object at each call, so no copy of the configuration is kept here.
    const DailyRewardConfig& Config() const { return gameFeaturesSetting->dailyRewardConfig; }
    engine::Task<void> CheckAndShow();

    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<QentroDailyRewardController> dailyRewardController;
    std::shared_ptr<INotificationService> notificationService;
    std::shared_ptr<screens::GameQueueActionContext> gameQueueActionContext;
    std::shared_ptr<QentroFeatureConfig> featureConfig;
    std::shared_ptr<QentroGameSessionDataController> qentroGameSessionDataController;
    std::shared_ptr<GameFeaturesSetting> gameFeaturesSetting;
    std::shared_ptr<foundation::ILogService> logService;
    // Goes false when the first-open rule blocks a popup and is not set back, so unforced calls
    // stay off for this object's life.
    bool canShowReward = true;
    engine::Subscriptions subscriptions;
    // Ended by Dispose; its token tells CheckAndShow not to go on after its wait.
    engine::Lifespan lifespan;
};

} // namespace game_template

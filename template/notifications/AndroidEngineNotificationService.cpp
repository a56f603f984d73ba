/*
 * Carries out the base class's notification steps on the device through the injected notification
 * centre: creating the channel, cancelling, posting, and reading the notification that opened the
 * application. The base decides when each step runs and supplies the texts. Only the opened check
 * leaves that sequence, as a forgotten task that resumes a frame later. A second service at the
 * end just logs what it is asked for.
 */
#include "template/notifications/AndroidEngineNotificationService.h"

#include "engine/tasks/Awaitables.h"
#include "engine/text/Format.h"
#include "engine/types/RegisterType.h"

#include <utility>

namespace game_template {

AndroidEngineNotificationService::AndroidEngineNotificationService(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<QentroNotificationBlueprint> notificationBlueprint,
    std::shared_ptr<QentroNotificationDataBlueprint> notificationDataBlueprint,
    std::shared_ptr<NotificationMappingHelper> notificationMappingHelper, std::shared_ptr<foundation::ILogService> logger,
    std::shared_ptr<services::IAnalyticServices> analyticServices, std::shared_ptr<IPermissionService> permissionService,
    std::shared_ptr<platform::INotificationCenter> notificationCenter)
    : BaseEngineNotificationService(std::move(signalBus), std::move(notificationBlueprint),
                                    std::move(notificationDataBlueprint), std::move(notificationMappingHelper),
                                    std::move(logger), std::move(analyticServices), std::move(permissionService)),
      notificationCenter(std::move(notificationCenter)) {}

void AndroidEngineNotificationService::RegisterNotification() {
    notificationCenter->RegisterNotificationChannel(
        {ChannelId(), ChannelName(), ChannelDescription(), platform::NotificationImportance::Default});
}

void AndroidEngineNotificationService::CheckOpenedByNotification() { CheckOpenedNextFrame().Forget(); }

engine::Task<void> AndroidEngineNotificationService::CheckOpenedNextFrame() {
    // Held by the coroutine itself, so the check after the wait touches no member of the service
    // until the lifespan is known to be still running.
    const engine::CancellationToken life = lifespan.Token();
    auto frame = engine::NextFrame(engine::LoopTiming::Update, life);
    co_await frame;
    if (life.IsCancellationRequested()) co_return;
    // With no last intent the result is empty and no event is tracked.
    if (const auto opened = notificationCenter->GetLastNotificationIntent()) {
        TrackEventClick(NotificationContent(opened->Title, opened->Text));
    }
}

void AndroidEngineNotificationService::CancelNotification() { notificationCenter->CancelAllNotifications(); }

void AndroidEngineNotificationService::SendNotification(const std::string& title, const std::string& body,
                                                        engine::DateTime fireTime, engine::TimeSpan delayTime) {
    logger->Log(engine::Format("orvLog: Notification SendNotification: {0} - {1} - {2} - {3}", title, body,
                               fireTime.ToString(), delayTime.ToString()),
                foundation::LogLevel::LOG);
    platform::LocalNotification notification;
    notification.Title = title;
    notification.Text = body;
    notification.SmallIcon = SmallIcon();
    notification.LargeIcon = LargeIcon();
    // The fire time is turned into universal time before it becomes a time point: 09:00 at UTC+7
    // is handed over as 02:00 UTC.
    notification.FireTime = fireTime.ToUniversalTime().ToTimePoint();
    // Names the channel that RegisterNotification created; Android 8 and later do not show a
    // notification whose channel does not exist.
    notificationCenter->SendNotification(notification, ChannelId());
}

void DummyNotificationService::SetupCustomNotification(std::string notificationId,
                                                       std::optional<engine::TimeSpan> delayTime) {
    // A missing delay is logged as empty text.
    logger->Log(engine::Format("Notify: Id - {0}, delay - {1}", notificationId, delayTime ? delayTime->ToString() : ""),
                foundation::LogLevel::LOG);
}

ENGINE_REGISTER_TYPE(AndroidEngineNotificationService, "Qentro.Notification.") {
    module.Class<AndroidEngineNotificationService>(names)
        .Base<BaseEngineNotificationService>()
        .Interface<INotificationService, foundation::IInitializable, engine::di::IDisposable>();
}
ENGINE_REGISTER_TYPE(DummyNotificationService, "Qentro.Notification.") {
    module.Class<DummyNotificationService>(names).Interface<INotificationService>();
}

} // namespace game_template

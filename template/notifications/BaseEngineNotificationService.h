#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/di/EntryPoints.h"
#include "engine/tasks/Lifespan.h"
#include "engine/tasks/Task.h"
#include "engine/time/DateTime.h"
#include "foundation/di/IInitializable.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "services/analytics/IAnalyticServices.h"
#include "template/notifications/INotificationService.h"
#include "template/notifications/NotificationContent.h"
#include "template/notifications/NotificationMappingHelper.h"
#include "template/permissions/IPermissionService.h"
#include "template/tables/QentroNotificationBlueprint.h"
#include "template/tables/QentroNotificationDataBlueprint.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game_template {

// Once the tables are loaded: asks for the notification permission, registers the channel, reports
// a notification that opened the application, then cancels what an earlier run scheduled and
// schedules every flagged row of the notification table whose fire time falls inside its hours.
// The platform variants say how a channel, a notification and a cancel reach the device.
class BaseEngineNotificationService : public INotificationService,
                                      public foundation::IInitializable,
                                      public engine::di::IDisposable {
public:
    BaseEngineNotificationService(std::shared_ptr<foundation::SignalBus> signalBus,
                                  std::shared_ptr<QentroNotificationBlueprint> notificationBlueprint,
                                  std::shared_ptr<QentroNotificationDataBlueprint> notificationDataBlueprint,
                                  std::shared_ptr<NotificationMappingHelper> notificationMappingHelper,
                                  std::shared_ptr<foundation::ILogService> logger,
                                  std::shared_ptr<services::IAnalyticServices> analyticServices,
                                  std::shared_ptr<IPermissionService> permissionService);

    void SetupCustomNotification(std::string notificationId, std::optional<engine::TimeSpan> delayTime) override;
    void Initialize() override;
    void Dispose() override;

    std::string ChannelId() const { return "default_channel_id"; }
    std::string ChannelName() const { return notificationMappingHelper->GetReplacement(""); }
    std::string ChannelDescription() const { return ChannelName(); }
    std::string SmallIcon() const { return "icon_0"; }
    std::string LargeIcon() const { return "icon_1"; }
    bool IsInitialized() const { return isInitialized; }

    // The title as an analytics parameter name: letters, digits and "_", a letter first, at most
    // 40 characters, no reserved prefix (the trackers refuse any other name).
    static std::string ToParameterName(std::string_view title);

protected:
    virtual void RegisterNotification() {}
    virtual void CheckOpenedByNotification() {}
    virtual engine::Task<void> CheckPermission();
    virtual void SetUpNotification();
    virtual void CancelNotification() {}
    virtual void SendNotification(const std::string& title, const std::string& body, engine::DateTime fireTime,
                                  engine::TimeSpan delayTime);

    void TrackEventClick(const NotificationContent& content);

    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<QentroNotificationBlueprint> notificationBlueprint;
    std::shared_ptr<QentroNotificationDataBlueprint> notificationDataBlueprint;
    std::shared_ptr<NotificationMappingHelper> notificationMappingHelper;
    std::shared_ptr<foundation::ILogService> logger;
    std::shared_ptr<services::IAnalyticServices> analyticServices;
    std::shared_ptr<IPermissionService> permissionService;
    engine::Lifespan lifespan;

private:
    engine::Task<void> InitNotification();
    NotificationContent PrepareRemind(const QentroNotificationRecord& row);
    void ScheduleNotification(const QentroNotificationRecord& row, engine::TimeSpan delay,
                              const NotificationContent& content);
    // The text of a row's title or body: a text row's by id, or the picked row's for "Random".
    std::string TextOf(const std::string& idOrRandom, const QentroNotificationDataRecord* picked, bool title) const;

    bool isInitialized = false;
    engine::Subscriptions subscriptions;
};

} // namespace game_template

/*
 * Splits notification work between a shared base and the platform. The base owns the timing, the
 * texts and the lifespan, and the Android class fills in its protected hooks, so callers reach it
 * through the inherited public methods. The hooks run from the base's set-up, while
 * SendNotification can also be reached by a custom request. The logging service bypasses the base
 * and so needs no tables, permission or channel.
 */
#pragma once

#include "engine/di/Deps.h"
#include "platform/notifications/INotificationCenter.h"
#include "template/notifications/BaseEngineNotificationService.h"

namespace game_template {

// Over the device's notification centre.
class AndroidEngineNotificationService final : public BaseEngineNotificationService {
public:
    using Dependencies =
        engine::di::Deps<foundation::SignalBus, QentroNotificationBlueprint, QentroNotificationDataBlueprint,
                         NotificationMappingHelper, foundation::ILogService, services::IAnalyticServices,
                         IPermissionService, platform::INotificationCenter>;
    // The parameters stand in the order of Dependencies. The first seven go on to the base, and
    // the notification centre is the one kept here.
    AndroidEngineNotificationService(std::shared_ptr<foundation::SignalBus> signalBus,
                                     std::shared_ptr<QentroNotificationBlueprint> notificationBlueprint,
                                     std::shared_ptr<QentroNotificationDataBlueprint> notificationDataBlueprint,
                                     std::shared_ptr<NotificationMappingHelper> notificationMappingHelper,
                                     std::shared_ptr<foundation::ILogService> logger,
                                     std::shared_ptr<services::IAnalyticServices> analyticServices,
                                     std::shared_ptr<IPermissionService> permissionService,
                                     std::shared_ptr<platform::INotificationCenter> notificationCenter);

protected:
    void RegisterNotification() override;
    void CheckOpenedByNotification() override;
    void CancelNotification() override;
    void SendNotification(const std::string& title, const std::string& body, engine::DateTime fireTime,
                          engine::TimeSpan delayTime) override;

private:
    // The coroutine behind CheckOpenedByNotification, whose void result gives the base nothing to
    // wait for.
    engine::Task<void> CheckOpenedNextFrame();

    std::shared_ptr<platform::INotificationCenter> notificationCenter;
};

// Only logs what it would schedule. No installer registers it.
class DummyNotificationService final : public INotificationService {
public:
    using Dependencies = engine::di::Deps<foundation::ILogService>;
    explicit DummyNotificationService(std::shared_ptr<foundation::ILogService> logger) : logger(std::move(logger)) {}
    void SetupCustomNotification(std::string notificationId, std::optional<engine::TimeSpan> delayTime) override;

private:
    std::shared_ptr<foundation::ILogService> logger;
};

} // namespace game_template

/*
 * Adds the Android notification service and its text helper to the container as singletons, the
 * helper under its own type because the service's constructor asks for it that way.
 */
#include "template/notifications/NotificationServiceInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "template/notifications/AndroidEngineNotificationService.h"

namespace game_template::NotificationServiceInstaller {

void RegisterNotificationService(engine::di::ContainerBuilder& builder) {
    builder.Register<AndroidEngineNotificationService>(engine::di::Lifetime::Singleton).AsImplementedInterfaces();
    builder.Register<NotificationMappingHelper>(engine::di::Lifetime::Singleton).AsSelf();
}

} // namespace game_template::NotificationServiceInstaller

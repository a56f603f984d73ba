#pragma once

namespace engine::di {
class ContainerBuilder;
}

namespace game_template::NotificationServiceInstaller {
// AndroidEngineNotificationService under its interfaces, NotificationMappingHelper as itself.
void RegisterNotificationService(engine::di::ContainerBuilder& builder);
} // namespace game_template::NotificationServiceInstaller

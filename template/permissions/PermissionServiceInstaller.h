#pragma once

namespace engine::di {
class ContainerBuilder;
}

namespace game_template::PermissionServiceInstaller {

// AndroidPermissionService under its interfaces, and the two request signals.
void RegisterPermissionService(engine::di::ContainerBuilder& builder);

} // namespace game_template::PermissionServiceInstaller

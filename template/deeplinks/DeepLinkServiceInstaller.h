#pragma once

namespace engine::di {
class ContainerBuilder;
}

namespace game_template::DeepLinkServiceInstaller {

// DeepLinkService under its interfaces (so it starts with the container) and its signal.
void RegisterDeepLinkService(engine::di::ContainerBuilder& builder);

} // namespace game_template::DeepLinkServiceInstaller

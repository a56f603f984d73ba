#pragma once

namespace engine::di {
class ContainerBuilder;
}

namespace game_template::QentroAdsInstaller {

// The ad facade, a singleton under its interfaces and its own type.
void RegisterQentroAdsService(engine::di::ContainerBuilder& builder);

} // namespace game_template::QentroAdsInstaller

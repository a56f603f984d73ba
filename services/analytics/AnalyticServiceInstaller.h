#pragma once

namespace engine::di {
class ContainerBuilder;
}

namespace services::AnalyticServiceInstaller {

// The analytics core: its configuration from the configuration asset, the services and the signals.
void RegisterAnalyticService(engine::di::ContainerBuilder& builder);

} // namespace services::AnalyticServiceInstaller

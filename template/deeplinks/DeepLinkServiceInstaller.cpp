/*
 * Registers the link service as a singleton under its interfaces and declares the signal it fires,
 * so one call on the builder sets up both.
 */
#include "template/deeplinks/DeepLinkServiceInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "foundation/signals/SignalBusInstaller.h"
#include "template/deeplinks/DeepLinkService.h"

namespace game_template::DeepLinkServiceInstaller {

void RegisterDeepLinkService(engine::di::ContainerBuilder& builder) {
    builder.Register<DeepLinkService>(engine::di::Lifetime::Singleton).AsImplementedInterfaces();
    foundation::SignalBusInstaller::DeclareSignal<OnDeepLinkActiveSignal>(builder);
}

} // namespace game_template::DeepLinkServiceInstaller

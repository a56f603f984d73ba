#include "services/analytics/AnalyticServiceInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "engine/di/IObjectResolver.h"
#include "engine/di/Lifetime.h"
#include "foundation/config/VuskConfig.h"
#include "foundation/signals/SignalBusInstaller.h"
#include "services/analytics/AnalyticConfig.h"
#include "services/analytics/AnalyticServices.h"

namespace services::AnalyticServiceInstaller {

void RegisterAnalyticService(engine::di::ContainerBuilder& builder) {
    builder.Register<AnalyticConfig>(
        [](engine::di::IObjectResolver& resolver) {
            return resolver.Resolve<foundation::VuskConfig>()->GetGameConfigOrDefault<AnalyticConfig>();
        },
        engine::di::Lifetime::Singleton).AsSelf();
    builder.Register<AnalyticServices>(engine::di::Lifetime::Singleton).AsImplementedInterfaces();
    foundation::SignalBusInstaller::DeclareSignal<EventTrackedSignal>(builder);
    foundation::SignalBusInstaller::DeclareSignal<SetUserIdSignal>(builder);
    foundation::SignalBusInstaller::DeclareSignal<AdRevenueSignal>(builder);
}

} // namespace services::AnalyticServiceInstaller

/*
 * Registers what analytics and session tracking need in the container: the config, the analytics
 * service, device information, the session controller and the stopwatch manager, each as a
 * singleton. It also declares three analytics signals. The ad code relies on this:
 * PreloadAdService takes the stopwatch manager, and ApplovinAdRevenueTracker fires
 * AdRevenueSignal.
 */
#include "services/analytics/AnalyticServiceInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "engine/di/IObjectResolver.h"
#include "engine/di/Lifetime.h"
#include "foundation/app/NewObjectRegistration.h"
#include "foundation/config/VuskConfig.h"
#include "foundation/signals/SignalBusInstaller.h"
#include "services/analytics/AnalyticConfig.h"
#include "services/analytics/AnalyticServices.h"
#include "services/session/DeviceInfo.h"
#include "services/session/SessionController.h"
#include "services/session/UnScaleInGameStopWatchManager.h"

namespace services::AnalyticServiceInstaller {

void RegisterAnalyticService(engine::di::ContainerBuilder& builder) {
    using engine::di::Lifetime;
    builder.Register<AnalyticConfig>(
        [](engine::di::IObjectResolver& resolver) {
            // The config comes out of VuskConfig when it is first resolved; the OrDefault variant
            // is meant for a configuration that has no such entry.
            return resolver.Resolve<foundation::VuskConfig>()->GetGameConfigOrDefault<AnalyticConfig>();
        },
        Lifetime::Singleton).AsSelf();
    // Offered through its interfaces and not as its own class, so consumers ask for
    // IAnalyticServices, as the callback below does.
    builder.Register<AnalyticServices>(Lifetime::Singleton).AsImplementedInterfaces();
    builder.Register<DeviceInfo>(Lifetime::Singleton).AsSelf();
    foundation::NewObjectRegistration::RegisterAcrossScenes<SessionController>(builder, "SessionController",
                                                                               Lifetime::Singleton)
        .AsSelf();
    // Resolving it here also creates it: the first session starts when the engine first runs it.
    foundation::NewObjectRegistration::AutoResolve<SessionController>(
        builder, [](engine::di::IObjectResolver& resolver, SessionController& controller) {
            // The controller gets its dependencies through this call, so it must run before the
            // controller uses either of them.
            controller.Construct(resolver.Resolve<IAnalyticServices>(), resolver.Resolve<DeviceInfo>());
        });
    foundation::NewObjectRegistration::RegisterAcrossScenes<UnScaleInGameStopWatchManager>(
        builder, "UnScaleInGameStopWatchManager", Lifetime::Singleton)
        .AsSelf();
    foundation::SignalBusInstaller::DeclareSignal<EventTrackedSignal>(builder);
    foundation::SignalBusInstaller::DeclareSignal<SetUserIdSignal>(builder);
    foundation::SignalBusInstaller::DeclareSignal<AdRevenueSignal>(builder);
}

} // namespace services::AnalyticServiceInstaller

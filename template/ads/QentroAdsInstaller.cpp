/*
 * Adds the ad services to the dependency injection container: the analytic handler, the ad facade
 * and the lead-in shown before an interstitial. Each is a singleton, so everything resolved from
 * the container shares one instance and its state.
 */
#include "template/ads/QentroAdsInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "engine/di/Lifetime.h"
#include "foundation/di/ContainerUtils.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "screens/manager/IScreenManager.h"
#include "services/ads/IAOAAdService.h"
#include "services/ads/IAdServices.h"
#include "services/ads/ICollapsibleBannerAd.h"
#include "services/ads/IMRECAdService.h"
#include "services/ads/config/AdServicesConfig.h"
#include "services/ads/config/ThirdPartiesConfig.h"
#include "services/consent/IConsentInformation.h"
#include "template/ads/IBreakAdsLeadIn.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "template/analytics/QentroAnalyticHandler.h"
#include "template/breakads/BreakAdsLeadIn.h"
#include "template/controllers/QentroAdsController.h"
#include "template/controllers/QentroGameSessionDataController.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/toast/ToastController.h"

namespace game_template::QentroAdsInstaller {

// Works on the builder, so it has to run before the container is built. Nothing is created here by
// hand; the container supplies the constructor arguments.
void RegisterQentroAdsService(engine::di::ContainerBuilder& builder) {
    using engine::di::Lifetime;
    // The one class derived from QentroAnalyticHandler (the handler itself when none derives from it).
    foundation::ContainerUtils::RegisterFromDerivedType<QentroAnalyticHandler>(builder, Lifetime::Singleton)
        .AsImplementedInterfaces();
    // Registered under its own type too, for code that needs members beyond those of the
    // interfaces.
    builder.Register<QentroAdServiceWrapper>(Lifetime::Singleton).AsImplementedInterfacesAndSelf();
    // The interstitial's lead-in opens the break-ads popup through the screen manager.
    builder.Register<BreakAdsLeadIn>(Lifetime::Singleton).AsImplementedInterfaces();
}

} // namespace game_template::QentroAdsInstaller

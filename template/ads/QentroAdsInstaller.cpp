#include "template/ads/QentroAdsInstaller.h"

#include "engine/di/ContainerBuilder.h"
#include "engine/di/Lifetime.h"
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
#include "template/controllers/QentroAdsController.h"
#include "template/controllers/QentroGameSessionDataController.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/toast/ToastController.h"

namespace game_template::QentroAdsInstaller {

void RegisterQentroAdsService(engine::di::ContainerBuilder& builder) {
    using engine::di::Lifetime;
    // The analytics handler goes here, before the facade.
    builder.Register<QentroAdServiceWrapper>(Lifetime::Singleton).AsImplementedInterfacesAndSelf();
}

} // namespace game_template::QentroAdsInstaller

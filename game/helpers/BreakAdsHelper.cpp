/*
 * Keeps other ads off the screen around the break popup: binding hides the MRECs and the banner
 * before the base binds, and disposal asks for the banner again before the base disposes. The two
 * overrides form a pair, so a binding that is never followed by Dispose leaves the banner hidden.
 * The MRECs are not brought back here.
 */
#include "game/helpers/BreakAdsHelper.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "foundation/di/DIExtensions.h"
#include "foundation/signals/SignalBus.h"
#include "game/helpers/AdsHelper.h"
#include "services/ads/config/ThirdPartiesConfig.h"
#include "template/ads/QentroAdServiceWrapper.h"

#include <utility>

namespace game {

BreakAdsHelper::BreakAdsHelper(std::shared_ptr<foundation::SignalBus> signalBus,
                               std::shared_ptr<services::ThirdPartiesConfig> thirdPartiesConfig,
                               std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper)
    : BreakAdsViewHelper(std::move(signalBus), std::move(thirdPartiesConfig)),
      adServiceWrapper(std::move(adServiceWrapper)) {}

engine::Task<void> BreakAdsHelper::BindData() {
    // A scene without the helper (the loading scene) has no game MREC up; the popup must still
    // bind, or nothing would close it.
    std::shared_ptr<AdsHelper> adsHelper;
    // Looked up at bind time and left out of Dependencies, since a constructor dependency would
    // have to resolve in every scene that shows the popup.
    if (foundation::DIExtensions::GetCurrentContainer()->TryResolve(adsHelper)) adsHelper->HideAllMrec();
    adServiceWrapper->HideBannerAd();
    auto bind = BreakAdsViewHelper::BindData();
    co_await bind;
}

void BreakAdsHelper::Dispose() {
    // Asked for each time, as BindData keeps no record of whether a banner was up.
    adServiceWrapper->ShowBannerAd(320, 50, false);
    BreakAdsViewHelper::Dispose();
}

ENGINE_REGISTER_TYPE(BreakAdsHelper, "Lumbrix.") {
    module.Class<BreakAdsHelper>(names).Base<game_template::BreakAdsViewHelper>();
    engine::di::Injectable<BreakAdsHelper>();
}

} // namespace game

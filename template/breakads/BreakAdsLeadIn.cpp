/*
 * Opens the break-ads popup through the screen manager and turns the resulting presenter into a
 * yes or no. It waits for the opening only, not for the popup to close.
 */
#include "template/breakads/BreakAdsLeadIn.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "screens/manager/IScreenManager.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "services/ads/config/ThirdPartiesConfig.h"
#include "template/breakads/BreakAdsPopupPresenter.h"
#include "template/breakads/BreakAdsViewHelper.h"
#include "template/controllers/QentroInventoryDataController.h"

#include <utility>

namespace game_template {

BreakAdsLeadIn::BreakAdsLeadIn(std::shared_ptr<screens::IScreenManager> screenManager)
    : screenManager(std::move(screenManager)) {}

engine::Task<bool> BreakAdsLeadIn::OpenBreakAds() {
    // A local copy keeps the manager alive across the wait, even if this object is released
    // meanwhile.
    const auto manager = screenManager;
    auto open = manager->OpenScreen<BreakAdsPopupPresenter>();
    const std::shared_ptr<BreakAdsPopupPresenter> presenter = co_await open;
    // A null presenter counts as not opened and gives false.
    co_return presenter != nullptr;
}

ENGINE_REGISTER_TYPE(BreakAdsLeadIn, "Qentro.") {
    module.Class<BreakAdsLeadIn>(names).Interface<IBreakAdsLeadIn>();
    engine::di::Injectable<BreakAdsLeadIn>();
}

} // namespace game_template

#pragma once

#include "engine/di/Deps.h"
#include "template/breakads/BreakAdsViewHelper.h"

#include <memory>

namespace game_template {
class QentroAdServiceWrapper;
}

namespace game {

// The game's break before an interstitial: no MREC and no banner while it is up, the banner back
// when it goes.
class BreakAdsHelper : public game_template::BreakAdsViewHelper {
public:
    using Dependencies =
        engine::di::Deps<foundation::SignalBus, services::ThirdPartiesConfig, game_template::QentroAdServiceWrapper>;
    BreakAdsHelper(std::shared_ptr<foundation::SignalBus> signalBus,
                   std::shared_ptr<services::ThirdPartiesConfig> thirdPartiesConfig,
                   std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper);

    // The MRECs (through the scene's AdsHelper) and the banner go, then the base's binding.
    engine::Task<void> BindData() override;
    // The banner again, then the base's disposal.
    void Dispose() override;

private:
    std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper;
};

} // namespace game

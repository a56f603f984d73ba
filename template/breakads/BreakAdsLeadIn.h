#pragma once

#include "engine/di/Deps.h"
#include "engine/tasks/Task.h"
#include "template/ads/IBreakAdsLeadIn.h"

#include <memory>

namespace screens {
class IScreenManager;
}

namespace game_template {

// The facade's interstitial lead-in: the break-ads popup, opened through the screen manager.
class BreakAdsLeadIn final : public IBreakAdsLeadIn {
public:
    using Dependencies = engine::di::Deps<screens::IScreenManager>;
    explicit BreakAdsLeadIn(std::shared_ptr<screens::IScreenManager> screenManager);

    // Whether the popup opened; a failure to open propagates as the screen manager reports it.
    engine::Task<bool> OpenBreakAds() override;

private:
    std::shared_ptr<screens::IScreenManager> screenManager;
};

} // namespace game_template

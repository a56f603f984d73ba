#pragma once

#include "engine/tasks/Task.h"

namespace game_template {

// The break-ads popup as the facade's interstitial lead-in sees it: opens it and completes with
// whether it opened (false or a throw: it could not). Bound by the break-ads code, whose popup
// lives beside the facade; without a binding the interstitial shows without a lead-in.
class IBreakAdsLeadIn {
public:
    virtual ~IBreakAdsLeadIn() = default;
    virtual engine::Task<bool> OpenBreakAds() = 0;
};

} // namespace game_template

#pragma once

namespace game_template {

// Ads were removed. No payload.
struct OnRemoveAdsSucceedSignal {};

} // namespace game_template

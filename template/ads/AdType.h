#pragma once

namespace game_template {

// The ad formats a network's place in the facade's order is given for.
enum class AdType { Banner = 0, Interstitial = 1, Rewarded = 2 };

} // namespace game_template

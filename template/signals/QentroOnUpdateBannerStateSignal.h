#pragma once

namespace game_template {

// The banner was shown (true) or hidden (false).
struct QentroOnUpdateBannerStateSignal {
    QentroOnUpdateBannerStateSignal() = default;
    explicit QentroOnUpdateBannerStateSignal(bool isActive) : IsActive(isActive) {}
    bool IsActive = false;
};

} // namespace game_template

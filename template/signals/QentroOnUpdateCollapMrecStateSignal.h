#pragma once

#include <string>
#include <utility>

namespace game_template {

// The collapsible MREC of a placement was shown (true), or hidden or removed (false).
struct QentroOnUpdateCollapMrecStateSignal {
    QentroOnUpdateCollapMrecStateSignal() = default;
    QentroOnUpdateCollapMrecStateSignal(bool isActive, std::string placement)
        : IsActive(isActive), Placement(std::move(placement)) {}
    bool IsActive = false;
    std::string Placement;
};

} // namespace game_template

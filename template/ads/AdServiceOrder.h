#pragma once

#include "engine/types/TypeKey.h"
#include "template/ads/AdType.h"

namespace game_template {

// Where one network class stands among the networks of one ad format: ascending Order, equal
// orders keep container order. A network without a record stands at 0.
struct AdServiceOrder {
    engine::TypeKey ServiceType;
    game_template::AdType AdType = game_template::AdType::Banner;
    int Order = 0;
};

} // namespace game_template

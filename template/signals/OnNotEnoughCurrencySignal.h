#pragma once

#include <string>
#include <utility>

namespace game_template {

// A currency change was refused: it would have made the balance negative.
struct OnNotEnoughCurrencySignal {
    OnNotEnoughCurrencySignal() = default;
    explicit OnNotEnoughCurrencySignal(std::string id) : Id(std::move(id)) {}
    std::string Id;
};

} // namespace game_template

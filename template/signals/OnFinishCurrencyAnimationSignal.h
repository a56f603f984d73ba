#pragma once

#include <string>
#include <utility>

namespace game_template {

// A currency change has been shown (at once, or once the flying icons arrived): counters count up.
struct OnFinishCurrencyAnimationSignal {
    OnFinishCurrencyAnimationSignal() = default;
    OnFinishCurrencyAnimationSignal(std::string id, int amount, int finalValue)
        : Id(std::move(id)), Amount(amount), FinalValue(finalValue) {}
    std::string Id;
    int Amount = 0;
    int FinalValue = 0;
};

} // namespace game_template

#pragma once

#include <string>
#include <utility>

namespace game_template {

// A currency change was applied; the new balance is already stored.
struct OnUpdateCurrencySignal {
    OnUpdateCurrencySignal() = default;
    OnUpdateCurrencySignal(std::string id, int amount, int finalValue, std::string source = {})
        : Id(std::move(id)), Amount(amount), FinalValue(finalValue), Source(std::move(source)) {}
    std::string Id;
    int Amount = 0;     // the change applied, after the cap
    int FinalValue = 0; // the new balance
    std::string Source; // empty: none
};

} // namespace game_template

#pragma once

#include <boost/describe/class.hpp>

#include <string>

namespace game_template {

// One balance of the player, kept in QentroInventoryData.IDToCurrencyData under its currency id.
class QentroCurrencyData {
public:
    QentroCurrencyData() = default;
    QentroCurrencyData(std::string id, int value, int maxValue, int totalEarned)
        : Id(std::move(id)), Value(value), TotalEarned(totalEarned), MaxValue(maxValue) {}

    // Memory only: none after a load.
    std::string Id;
    // Never above MaxValue.
    int Value = 0;
    // The sum of every gain applied, after the cap.
    int TotalEarned = 0;
    // The currency row's Max when the record was made.
    int MaxValue = 0;

    BOOST_DESCRIBE_CLASS(QentroCurrencyData, (), (Value, TotalEarned, MaxValue), (), ())
};

} // namespace game_template

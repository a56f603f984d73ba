#pragma once

#include <string>
#include <utility>

namespace template_screens {

// What the win screen shows: the item whose unlock progresses, its progress before and after
// this win (0 to 1) and the stars to light.
struct QentroWinScreenModel {
    QentroWinScreenModel(std::string itemId, float itemUnlockLastValue, float itemUnlockNewValue, int starRate)
        : ItemId(std::move(itemId)), ItemUnlockLastValue(itemUnlockLastValue), ItemUnlockNewValue(itemUnlockNewValue),
          StarRate(starRate) {}

    const std::string ItemId;
    const float ItemUnlockLastValue;
    const float ItemUnlockNewValue;
    const int StarRate;
};

} // namespace template_screens

#pragma once

#include <functional>
#include <utility>

namespace minigames {

// What a tap on the gift screen does.
struct GiftLevelScreenModel {
    explicit GiftLevelScreenModel(std::function<void()> onGiftSelect) : OnGiftSelect(std::move(onGiftSelect)) {}

    std::function<void()> OnGiftSelect;
};

} // namespace minigames

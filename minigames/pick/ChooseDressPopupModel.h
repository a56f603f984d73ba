#pragma once

#include <functional>
#include <utility>

namespace minigames {

// What the dress popup's two buttons do.
struct ChooseDressPopupModel {
    ChooseDressPopupModel(std::function<void()> onReject, std::function<void()> onAccept)
        : OnReject(std::move(onReject)), OnAccept(std::move(onAccept)) {}

    std::function<void()> OnReject;
    std::function<void()> OnAccept;
};

} // namespace minigames

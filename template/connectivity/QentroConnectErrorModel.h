#pragma once

#include <functional>
#include <utility>

namespace game_template {

// The model of the template's connect-error popup: what to run once the device is online again.
struct QentroConnectErrorModel {
    explicit QentroConnectErrorModel(std::function<void()> onConnectSuccess)
        : OnConnectSuccess(std::move(onConnectSuccess)) {}

    std::function<void()> OnConnectSuccess;
};

} // namespace game_template

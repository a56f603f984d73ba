#pragma once

#include <functional>

namespace game_template {

// The model of the template's connect-error popup: what to run once the device is online again.
struct QentroConnectErrorModel {
    std::function<void()> OnConnectSuccess;
};

} // namespace game_template

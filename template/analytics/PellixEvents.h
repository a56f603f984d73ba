#pragma once

#include "services/analytics/IEvent.h"

#include <boost/describe.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace game_template {

namespace Pellix {
// A button press on a screen or popup.
class ButtonClick final : public services::Event<ButtonClick> {
public:
    std::string screen_name;
    std::string name;

    ButtonClick() = default;
    ButtonClick(std::string screenName, std::string name)
        : screen_name(std::move(screenName)), name(std::move(name)) {}

    BOOST_DESCRIBE_CLASS(ButtonClick, (), (screen_name, name), (), ())
};

} // namespace Pellix

} // namespace game_template

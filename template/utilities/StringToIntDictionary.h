#pragma once

#include "services/ads/config/SerializableDictionary.h"

#include <boost/describe/class.hpp>

#include <string>

namespace game_template {

// A settings asset's map of text to number (the racing event's rewards by place).
class StringToIntDictionary : public services::SerializableDictionary<std::string, int> {
public:
    using Base = services::SerializableDictionary<std::string, int>;
    BOOST_DESCRIBE_CLASS(StringToIntDictionary, (Base), (), (), ())
};

} // namespace game_template

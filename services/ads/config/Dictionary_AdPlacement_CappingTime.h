/*
 * Gives one instance of the dictionary template a class name of its own.
 */
#pragma once

#include "services/ads/config/CustomCappingTime.h"
#include "services/ads/config/SerializableDictionary.h"

#include <boost/describe/class.hpp>

#include <string>

namespace services {

// Interstitial intervals keyed by placement name.
class Dictionary_AdPlacement_CappingTime : public SerializableDictionary<std::string, CustomCappingTime> {
public:
    using Base = SerializableDictionary<std::string, CustomCappingTime>;
    // The Base alias is needed: the comma between the template arguments would split the macro's
    // base list.
    BOOST_DESCRIBE_CLASS(Dictionary_AdPlacement_CappingTime, (Base), (), (), ())
};

} // namespace services

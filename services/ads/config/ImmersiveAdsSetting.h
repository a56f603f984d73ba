/*
 * A plain group of ids and a test flag that is off by default.
 */
#pragma once

#include <boost/describe/class.hpp>

#include <string>

namespace services {

// Kept for the asset's shape; nothing reads it.
class ImmersiveAdsSetting {
public:
    bool userTestMode = false;
    std::string fallbackNativeAdIdAndroid;
    std::string fallbackNativeAdIdIos;
    std::string appIdAndroid;
    std::string appIdIos;
    std::string appId;

    // The names listed here are the ones a walk over the description sees, so a new field belongs
    // here too.
    BOOST_DESCRIBE_CLASS(ImmersiveAdsSetting, (),
                         (userTestMode, fallbackNativeAdIdAndroid, fallbackNativeAdIdIos, appIdAndroid, appIdIos,
                          appId),
                         (), ())
};

} // namespace services

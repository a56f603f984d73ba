/*
 * Holds the switches and credentials of three analytics back-ends as plain public fields with
 * defaults, and describes them through Boost.Describe so that generic code can walk them by name.
 */
#pragma once

#include "foundation/config/IGameConfig.h"

#include <boost/describe.hpp>

#include <string>

namespace services {

// The analytics back-ends' settings in the configuration asset; the tokens and keys are the asset's.
class AnalyticConfig : public foundation::IGameConfig {
public:
    static constexpr const char* ADJUST = "ADJUST";
    static constexpr const char* APPSFLYER = "APPSFLYER";
    static constexpr const char* BYTEBREW = "BYTEBREW";

    bool isAdjustEnabled = false;
    std::string adjustAndroidAppToken;
    std::string adjustIOSAppToken;
    bool adjustIsDebug = false;
    bool isAppsflyerEnabled = false;
    // The only flag here that starts out true; the two platform flags below it start false.
    bool isByteBrewEnabled = true;
    bool androidEnabled = false;
    std::string byteBrewAppIdAndroid;
    std::string byteBrewSDKKeyAndroid;
    bool iosEnabled = false;
    std::string byteBrewAppIdIos;
    std::string byteBrewSDKKeyIos;

    const std::string& AdjustAppToken() const { return adjustAndroidAppToken; }

    // Boost.Describe knows only the members listed here, so a new field has to be added to this
    // list as well as declared above.
    BOOST_DESCRIBE_CLASS(AnalyticConfig, (),
                         (isAdjustEnabled, adjustAndroidAppToken, adjustIOSAppToken, adjustIsDebug, isAppsflyerEnabled,
                          isByteBrewEnabled, androidEnabled, byteBrewAppIdAndroid, byteBrewSDKKeyAndroid, iosEnabled,
                          byteBrewAppIdIos, byteBrewSDKKeyIos),
                         (), ())
};

} // namespace services

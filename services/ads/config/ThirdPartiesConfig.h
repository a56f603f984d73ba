#pragma once

#include "services/ads/config/AdSettings.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string_view>

namespace services {

// The settings asset of the ad networks: their ad unit ids and account key (secrets, test values in
// the shipped asset, never logged) and the local ad options. Read-only at run time.
class ThirdPartiesConfig {
public:
    static constexpr const char* ResourcePath = "GameConfigs/ThirdPartiesConfig";

    const services::AdSettings& AdSettings() const { return mAdvertisingSettings; }

    services::AdSettings mAdvertisingSettings;

    // Reads the asset from JSON text and rebuilds its dictionaries, as a load does.
    static std::shared_ptr<ThirdPartiesConfig> FromJson(std::string_view text);
    // Loads the asset from the packed resources; absent is an InvalidOperationException.
    static std::shared_ptr<ThirdPartiesConfig> Load();

    BOOST_DESCRIBE_CLASS(ThirdPartiesConfig, (), (mAdvertisingSettings), (), ())
};

} // namespace services

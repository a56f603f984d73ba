#pragma once

#include <boost/describe/class.hpp>

#include <string>

namespace services {

// One ad as the network that produced it describes it. The source fields and the value are the
// mediation network's only; the others leave them empty and 0.
class AdInfo {
public:
    AdInfo() = default;
    AdInfo(std::string adPlatform, std::string adUnitId, std::string adFormat, std::string adSource = {},
           std::string adSourceUnitId = {}, double value = 0.0, std::string currency = "USD");

    std::string AdPlatform;
    std::string AdUnitId;
    // "BANNER", "INTER", "REWARDED", "MREC", "AOA", "COLLAPSIBLE_BANNER"; the preloader's
    // "Interstitial" and "Rewarded".
    std::string AdFormat;
    std::string AdSource;
    std::string AdSourceUnitId;
    double Value = 0.0;
    std::string Currency = "USD";

    bool operator==(const AdInfo&) const = default;

    BOOST_DESCRIBE_CLASS(AdInfo, (), (AdPlatform, AdUnitId, AdFormat, AdSource, AdSourceUnitId, Value, Currency), (),
                         ())
};

} // namespace services

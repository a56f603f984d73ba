#pragma once

#include "services/ads/CrossPlatformId.h"

#include <boost/describe/class.hpp>

#include <string>

namespace services {

// An ad unit id of the configuration: used and compared trimmed.
class AdId : public CrossPlatformId {
public:
    AdId() = default;
    AdId(std::string iOSId, std::string androidId);

    std::string AndroidId() const override;

    BOOST_DESCRIBE_CLASS(AdId, (CrossPlatformId), (), (), ())
};

} // namespace services

template <>
struct std::hash<services::AdId> : std::hash<services::CrossPlatformId> {};

#pragma once

#include "platform/ads/IMobileAds.h"

#include <boost/describe/enum.hpp>

namespace services {

// The anchor of a banner; numbered as the second network's positions.
enum class BannerAdsPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5 };
BOOST_DESCRIBE_ENUM(BannerAdsPosition, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight)

namespace BannerAdsPositionExtensions {
// The network's position of the same name; a value outside the enumeration is Bottom.
platform::AdPosition ToAdMobAdPosition(BannerAdsPosition position);
} // namespace BannerAdsPositionExtensions

} // namespace services

/*
 * Translates the game's banner anchors into the ad SDK's positions name by name, so neither
 * enumeration depends on the other's numbering.
 */
#include "services/ads/BannerAdsPosition.h"

namespace services {

platform::AdPosition BannerAdsPositionExtensions::ToAdMobAdPosition(BannerAdsPosition position) {
    switch (position) {
    case BannerAdsPosition::Top: return platform::AdPosition::Top;
    case BannerAdsPosition::Bottom: return platform::AdPosition::Bottom;
    case BannerAdsPosition::TopLeft: return platform::AdPosition::TopLeft;
    case BannerAdsPosition::TopRight: return platform::AdPosition::TopRight;
    case BannerAdsPosition::BottomLeft: return platform::AdPosition::BottomLeft;
    case BannerAdsPosition::BottomRight: return platform::AdPosition::BottomRight;
    }
    // Only a value cast from outside the enumeration, such as 9, gets here. With no default label
    // in the switch, a compiler can warn about an enumerator added later without a case.
    return platform::AdPosition::Bottom;
}

} // namespace services

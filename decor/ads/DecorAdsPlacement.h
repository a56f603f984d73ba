#pragma once

#include <string>

namespace decor {

// The placements the decor screens ask for; virtual, so a game can rename them. BuyRoom is asked
// for by nothing: buying a room shows no ad.
class DecorAdsPlacement {
public:
    virtual ~DecorAdsPlacement() = default;
    virtual std::string BuyRoom() const { return "BuyRoom"; }
    virtual std::string ViewRoom() const { return "ViewRoom"; }
    virtual std::string UpgradeRoom() const { return "UpgradeRoom"; }
    virtual std::string RewardUpgradeRoom() const { return "RewardUpgradeRoom"; }
    virtual std::string RewardNOM() const { return "RewardNOM"; }
    virtual std::string BackToGameMode() const { return "BackToGameMode"; }
};

} // namespace decor

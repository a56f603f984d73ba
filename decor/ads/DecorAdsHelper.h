#pragma once

#include "decor/ads/IDecorAdsHelper.h"
#include "engine/di/Deps.h"

#include <memory>

namespace game_template {
class QentroAdServiceWrapper;
class ToastController;
} // namespace game_template

namespace decor {

// The decor screens' ads through the ad facade: interstitials never forced, rewarded ads without
// a failure action (the facade itself tells the player when none was ready).
class DecorAdsHelper : public IDecorAdsHelper {
public:
    using Dependencies = engine::di::Deps<game_template::QentroAdServiceWrapper, game_template::ToastController>;
    DecorAdsHelper(std::shared_ptr<game_template::QentroAdServiceWrapper> adService,
                   std::shared_ptr<game_template::ToastController> toastController);

    void ShowInterAds(const std::string& place, std::function<void(bool)> action) override;
    void ShowRewardAds(const std::string& place, std::function<void(bool)> action) override;

private:
    std::shared_ptr<game_template::QentroAdServiceWrapper> adService;
    std::shared_ptr<game_template::ToastController> toastController;
};

} // namespace decor

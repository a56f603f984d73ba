/*
 * Replaces the show and hide calls of the ad facade with stubs that do nothing or report success
 * at once, so game code waiting for an ad carries on as if it had finished. Callbacks run inside
 * the call, before it returns.
 */
#include "template/ads/QentroAdServiceWrapperCreative.h"

#include "engine/types/RegisterType.h"

namespace game_template {

void QentroAdServiceWrapperCreative::ShowBannerAd(int, int, bool) {}

void QentroAdServiceWrapperCreative::HideBannerAd() {}

// The callback is tested first because calling an empty std::function throws.
bool QentroAdServiceWrapperCreative::ShowInterstitialAd(const std::string&,
                                                        std::function<void(bool)> onShowInterstitialFinished, bool) {
    if (onShowInterstitialFinished) onShowInterstitialFinished(true);
    return false;
}

// Grants the reward path directly; the failure callback is left unnamed because it is never used.
void QentroAdServiceWrapperCreative::ShowRewardedAd(const std::string&, std::function<void()> onComplete,
                                                    std::function<void()>) {
    if (onComplete) onComplete();
}

bool QentroAdServiceWrapperCreative::IsRewardedAdReady(const std::string&) { return true; }

void QentroAdServiceWrapperCreative::ShowMREC(const std::string&, services::AdScreenPosition,
                                              services::AdScreenPosition) {}

void QentroAdServiceWrapperCreative::HideMREC(const std::string&, services::AdScreenPosition) {}

void QentroAdServiceWrapperCreative::ShowCollapsibleMREC(const std::string&) {}

void QentroAdServiceWrapperCreative::HideCollapsibleMREC(const std::string&) {}

ENGINE_REGISTER_TYPE(QentroAdServiceWrapperCreative, "Qentro.") {
    module.Class<QentroAdServiceWrapperCreative>(names).Base<QentroAdServiceWrapper>();
}

} // namespace game_template

/*
 * Logs each request to show or destroy a collapsible banner and keeps no state, so the two calls
 * may come in any order or be repeated.
 */
#include "services/ads/dummy/DummyCollapsibleBannerAdAdService.h"

#include "engine/types/RegisterType.h"

#include <utility>

namespace services {

DummyCollapsibleBannerAdAdService::DummyCollapsibleBannerAdAdService(
    std::shared_ptr<foundation::ILogService> logService)
    : logService(std::move(logService)) {}

// Both arguments are ignored, so a request for a new guid logs the same line as one without.
void DummyCollapsibleBannerAdAdService::ShowCollapsibleBannerAd(bool, BannerAdsPosition) {
    logService->Log("Dummy show collapsible banner ad", foundation::LogLevel::LOG);
}

void DummyCollapsibleBannerAdAdService::DestroyCollapsibleBannerAd() {
    logService->Log("Dummy destroy collapsible banner ad", foundation::LogLevel::LOG);
}

ENGINE_REGISTER_TYPE(DummyCollapsibleBannerAdAdService, "Vusk.Ads.") {
    module.Class<DummyCollapsibleBannerAdAdService>(names).Interface<ICollapsibleBannerAd>();
}

} // namespace services

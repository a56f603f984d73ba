/*
 * Declares a collapsible banner service whose one dependency, the log service, comes in through
 * the constructor.
 */
#pragma once

#include "engine/di/Deps.h"
#include "foundation/log/ILogService.h"
#include "services/ads/ICollapsibleBannerAd.h"

#include <memory>

namespace services {

// A collapsible banner that shows nothing.
class DummyCollapsibleBannerAdAdService : public ICollapsibleBannerAd {
public:
    using Dependencies = engine::di::Deps<foundation::ILogService>;

    explicit DummyCollapsibleBannerAdAdService(std::shared_ptr<foundation::ILogService> logService);

    void ShowCollapsibleBannerAd(bool useNewGuid, BannerAdsPosition bannerAdsPosition) override;
    void DestroyCollapsibleBannerAd() override;

private:
    // Shared ownership keeps the log alive as long as this object; both methods use it without a
    // null check, so it must be set.
    std::shared_ptr<foundation::ILogService> logService;
};

} // namespace services

#pragma once

namespace engine::di {
class ContainerBuilder;
}

// The network services' steps of AdServiceInstaller::RegisterAdService, in its order: each binds one
// service as a singleton under its interfaces. They are defined beside the network services, which
// need the composition root's SDK stand-ins (platform::IMaxSdk, platform::IMobileAds) and the
// ThirdPartiesConfig instance.
namespace services::AdNetworkRegistration {

// AppLovinAdsWrapper: IAdServices, IMRECAdService, IAdLoadService, IAOAAdService.
void RegisterAppLovinAdsWrapper(engine::di::ContainerBuilder& builder);
// AdMobAdService: IAdServices, IAdLoadService, ICollapsibleBannerAd.
void RegisterAdMobAdService(engine::di::ContainerBuilder& builder);
// AdMobWrapper: IAOAAdService, IMRECAdService.
void RegisterAdMobWrapper(engine::di::ContainerBuilder& builder);
// PreloadAdService.
void RegisterPreloadAdService(engine::di::ContainerBuilder& builder);

} // namespace services::AdNetworkRegistration

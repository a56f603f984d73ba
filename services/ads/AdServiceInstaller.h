#pragma once

namespace engine::di {
class ContainerBuilder;
}

namespace services::AdServiceInstaller {

// The whole ad service layer, every registration a singleton, in this order: AdServicesConfig and
// MiscConfig (under their interfaces and themselves), AppLovinAdsWrapper, AdMobAdService, AdMobWrapper
// and PreloadAdService (under their interfaces), every IAdRevenueTracker the type registry knows,
// AppTrackingServices (also as itself) and UmpConsentInformation;
// then every ad signal is declared. Hence IAdServices and IAdLoadService resolve to the mediation
// network then the second network, IAOAAdService and IMRECAdService to the mediation network then the
// second network's wrapper, and the container starts the configurations first, then the networks,
// the preloader, the revenue trackers and the consent services.
//
// The composition root registers what it stands on: IRemoteConfig, RemoteConfigSetting,
// ThirdPartiesConfig, the SDKs (platform::IMaxSdk, platform::IMobileAdsSdk, platform::IConsentSdk) and
// UnScaleInGameStopWatchManager; IAnalyticServices and AdRevenueSignal are the analytics installer's.
void RegisterAdService(engine::di::ContainerBuilder& builder);

} // namespace services::AdServiceInstaller

#pragma once

namespace engine::di {
class ContainerBuilder;
}

namespace services::AdServiceInstaller {

// The whole ad service layer, every registration a singleton, in this order: AdServicesConfig and
// MiscConfig (under their interfaces and themselves), the network services (AdNetworkRegistration),
// every IAdRevenueTracker the type registry knows, AppTrackingServices and UmpConsentInformation;
// then every ad signal is declared. Hence IAdServices and IAdLoadService resolve to the mediation
// network then the second network, IAOAAdService and IMRECAdService to the mediation network then the
// second network's wrapper, and the container starts the configurations first, then the networks,
// the preloader, the revenue trackers and the consent services.
//
// The composition root registers what it stands on: IRemoteConfig, RemoteConfigSetting,
// ThirdPartiesConfig, the SDK stand-ins and the consent SDK; AdRevenueSignal is the analytics
// installer's to declare.
void RegisterAdService(engine::di::ContainerBuilder& builder);

} // namespace services::AdServiceInstaller

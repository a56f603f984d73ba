#include "engine/di/ContainerBuilder.h"
#include "engine/di/Lifetime.h"
#include "services/ads/AdNetworkRegistration.h"
#include "services/ads/dummy/DummyAOAAdServiceIml.h"
#include "services/ads/dummy/DummyAdServiceIml.h"
#include "services/ads/dummy/DummyCollapsibleBannerAdAdService.h"

// PLACEHOLDER until the network services are merged: the dummies stand in their slots, so the ad
// interfaces resolve. The network services' change deletes this file and defines these functions
// beside the services.
namespace services::AdNetworkRegistration {

void RegisterAppLovinAdsWrapper(engine::di::ContainerBuilder& builder) {
    builder.Register<DummyAdServiceIml>(engine::di::Lifetime::Singleton).AsImplementedInterfaces();
}

void RegisterAdMobAdService(engine::di::ContainerBuilder& builder) {
    builder.Register<DummyCollapsibleBannerAdAdService>(engine::di::Lifetime::Singleton).AsImplementedInterfaces();
}

void RegisterAdMobWrapper(engine::di::ContainerBuilder& builder) {
    builder.Register<DummyAOAAdServiceIml>(engine::di::Lifetime::Singleton).AsImplementedInterfaces();
}

void RegisterPreloadAdService(engine::di::ContainerBuilder&) {}

} // namespace services::AdNetworkRegistration

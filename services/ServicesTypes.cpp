/*
 * Runs the registration function of each service type in one fixed sequence. The functions are
 * only declared here, and RegisterTypes calls them one after another on a shared module builder.
 * Adding a type therefore takes two edits in this list, a declaration and a call.
 */
#include "services/ServicesTypes.h"

#include "engine/types/TypeRegistry.h"

// Each class registers itself beside its definition (engine/types/RegisterType.h); this list only
// fixes their order.
namespace services {

// Declaring these by hand spares including the class headers. The signature and namespace must
// match the definition exactly, or the call below fails at link time.
void RegisterIRemoteConfig(engine::ModuleBuilder& module);
void RegisterIInGameRemoteConfig(engine::ModuleBuilder& module);
void RegisterRemoteConfig(engine::ModuleBuilder& module);
void RegisterRemoteConfigSetting(engine::ModuleBuilder& module);
void RegisterRemoteConfigFetchedSucceededSignal(engine::ModuleBuilder& module);
void RegisterFirebaseRemoteConfigMobile(engine::ModuleBuilder& module);
void RegisterByteBrewRemoteConfig(engine::ModuleBuilder& module);
void RegisterDummyRemoteConfig(engine::ModuleBuilder& module);
void RegisterIEvent(engine::ModuleBuilder& module);
void RegisterCustomEvent(engine::ModuleBuilder& module);
void RegisterGameLaunched(engine::ModuleBuilder& module);
void RegisterSessionStarted(engine::ModuleBuilder& module);
void RegisterHeartbeat(engine::ModuleBuilder& module);
void RegisterFocusIn(engine::ModuleBuilder& module);
void RegisterFocusOut(engine::ModuleBuilder& module);
void RegisterBannerShown(engine::ModuleBuilder& module);
void RegisterAdsRevenueEvent(engine::ModuleBuilder& module);
void RegisterAnalyticConfig(engine::ModuleBuilder& module);
void RegisterIAnalyticServices(engine::ModuleBuilder& module);
void RegisterAnalyticServices(engine::ModuleBuilder& module);
void RegisterBaseTracker(engine::ModuleBuilder& module);
void RegisterIConsentInformation(engine::ModuleBuilder& module);
void RegisterUmpConsentInformation(engine::ModuleBuilder& module);
void RegisterDummyConsentInformation(engine::ModuleBuilder& module);
void RegisterAppTrackingServices(engine::ModuleBuilder& module);
void RegisterDeviceInfo(engine::ModuleBuilder& module);
void RegisterUnScaleInGameStopWatchManager(engine::ModuleBuilder& module);
void RegisterSessionController(engine::ModuleBuilder& module);
void RegisterFirebaseAnalyticTracker(engine::ModuleBuilder& module);
void RegisterAdjustTracker(engine::ModuleBuilder& module);
void RegisterByteBrewTracker(engine::ModuleBuilder& module);

// The order of the calls in this body is the one that counts. The declarations above run
// differently: there the event types precede consent, while here consent is registered first.
void RegisterTypes(engine::TypeRegistry& registry) {
    // The calls below take this one builder by reference, so their types all go into the same
    // module.
    auto module = registry.Module("services");
    // Remote configuration.
    RegisterIRemoteConfig(module);
    RegisterIInGameRemoteConfig(module);
    RegisterRemoteConfig(module);
    RegisterRemoteConfigSetting(module);
    RegisterRemoteConfigFetchedSucceededSignal(module);
    RegisterFirebaseRemoteConfigMobile(module);
    RegisterByteBrewRemoteConfig(module);
    RegisterDummyRemoteConfig(module);
    // Consent at start.
    RegisterIConsentInformation(module);
    RegisterUmpConsentInformation(module);
    RegisterDummyConsentInformation(module);
    RegisterAppTrackingServices(module);
    // Analytics core and event model.
    RegisterIEvent(module);
    // The events follow RegisterIEvent, and the analytics services come after the events.
    RegisterCustomEvent(module);
    RegisterGameLaunched(module);
    RegisterSessionStarted(module);
    RegisterHeartbeat(module);
    RegisterFocusIn(module);
    RegisterFocusOut(module);
    RegisterBannerShown(module);
    RegisterAdsRevenueEvent(module);
    RegisterAnalyticConfig(module);
    RegisterIAnalyticServices(module);
    RegisterAnalyticServices(module);
    RegisterBaseTracker(module);
    // Sessions, stopwatches and device info.
    RegisterDeviceInfo(module);
    RegisterUnScaleInGameStopWatchManager(module);
    RegisterSessionController(module);
    // Analytics back-ends.
    RegisterFirebaseAnalyticTracker(module);
    // The tracker calls stand last, after RegisterBaseTracker and the event types. A new tracker
    // belongs in this group to keep that sequence.
    RegisterAdjustTracker(module);
    RegisterByteBrewTracker(module);
}

} // namespace services

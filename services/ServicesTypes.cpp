#include "services/ServicesTypes.h"

#include "engine/types/TypeRegistry.h"

// Each class registers itself beside its definition (engine/types/RegisterType.h); this list only
// fixes their order.
namespace services {

void RegisterIRemoteConfig(engine::ModuleBuilder& module);
void RegisterIInGameRemoteConfig(engine::ModuleBuilder& module);
void RegisterRemoteConfig(engine::ModuleBuilder& module);
void RegisterRemoteConfigSetting(engine::ModuleBuilder& module);
void RegisterRemoteConfigFetchedSucceededSignal(engine::ModuleBuilder& module);
void RegisterFirebaseRemoteConfigMobile(engine::ModuleBuilder& module);
void RegisterByteBrewRemoteConfig(engine::ModuleBuilder& module);
void RegisterDummyRemoteConfig(engine::ModuleBuilder& module);
void RegisterIConsentInformation(engine::ModuleBuilder& module);
void RegisterUmpConsentInformation(engine::ModuleBuilder& module);
void RegisterDummyConsentInformation(engine::ModuleBuilder& module);
void RegisterAppTrackingServices(engine::ModuleBuilder& module);
void RegisterDeviceInfo(engine::ModuleBuilder& module);
void RegisterUnScaleInGameStopWatchManager(engine::ModuleBuilder& module);

void RegisterTypes(engine::TypeRegistry& registry) {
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
    // Sessions, stopwatches and device info.
    RegisterDeviceInfo(module);
    RegisterUnScaleInGameStopWatchManager(module);
}

} // namespace services

#include "services/ServicesTypes.h"

#include "engine/types/TypeRegistry.h"

// Each class registers itself beside its definition (engine/types/RegisterType.h); this list only
// fixes their order.
namespace services {

void RegisterIConsentInformation(engine::ModuleBuilder& module);
void RegisterUmpConsentInformation(engine::ModuleBuilder& module);
void RegisterDummyConsentInformation(engine::ModuleBuilder& module);
void RegisterAppTrackingServices(engine::ModuleBuilder& module);
void RegisterDeviceInfo(engine::ModuleBuilder& module);
void RegisterUnScaleInGameStopWatchManager(engine::ModuleBuilder& module);

void RegisterTypes(engine::TypeRegistry& registry) {
    auto module = registry.Module("services");
    static_cast<void>(module);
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

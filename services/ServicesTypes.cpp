#include "services/ServicesTypes.h"

#include "engine/types/TypeRegistry.h"

// Each class registers itself beside its definition (engine/types/RegisterType.h); this list only
// fixes their order.
namespace services {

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

void RegisterTypes(engine::TypeRegistry& registry) {
    auto module = registry.Module("services");
    RegisterIEvent(module);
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
}

} // namespace services

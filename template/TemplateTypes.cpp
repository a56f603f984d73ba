#include "template/TemplateTypes.h"

#include "engine/types/TypeRegistry.h"

// Each class registers itself beside its definition (engine/types/RegisterType.h); this list only
// fixes their order.
namespace game_template {

void RegisterIQentroLocalData(engine::ModuleBuilder& module);
void RegisterIQentroControllerData(engine::ModuleBuilder& module);
void RegisterQentroUserSettingData(engine::ModuleBuilder& module);
void RegisterQentroAdsData(engine::ModuleBuilder& module);
void RegisterQentroCommonData(engine::ModuleBuilder& module);
void RegisterQentroGameSessionData(engine::ModuleBuilder& module);
void RegisterUserDataManager(engine::ModuleBuilder& module);
void RegisterQentroGameSessionDataController(engine::ModuleBuilder& module);
void RegisterQentroSettingDataController(engine::ModuleBuilder& module);
void RegisterQentroAdsController(engine::ModuleBuilder& module);
void RegisterQentroCommonController(engine::ModuleBuilder& module);

void RegisterTypes(engine::TypeRegistry& registry) {
    auto module = registry.Module("template");
    // The player profile: its contracts, then its records in the order they are loaded and saved.
    RegisterIQentroLocalData(module);
    RegisterIQentroControllerData(module);
    RegisterQentroUserSettingData(module);
    RegisterQentroAdsData(module);
    RegisterQentroCommonData(module);
    RegisterQentroGameSessionData(module);
    // The user-data manager and the data controllers.
    RegisterUserDataManager(module);
    RegisterQentroGameSessionDataController(module);
    RegisterQentroSettingDataController(module);
    RegisterQentroAdsController(module);
    RegisterQentroCommonController(module);
}

} // namespace game_template

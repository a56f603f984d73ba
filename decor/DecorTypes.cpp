/*
 * Registers the decor module's types with the engine's type registry. RegisterTypes opens the
 * "decor" module once and passes the same builder to one function per class, in a fixed order.
 */
#include "decor/DecorTypes.h"

#include "engine/types/TypeRegistry.h"

// Each class registers itself beside its definition (engine/types/RegisterType.h); this list only
// fixes their order.
namespace decor {

// These functions are defined elsewhere in this namespace, and the signatures must match exactly
// or linking fails. A new class needs a line both here and in RegisterTypes; with the declaration
// alone it builds but the class is never registered through this list.
void RegisterRoomDecorLocalData(engine::ModuleBuilder& module);
void RegisterRoomDecorLocalDataController(engine::ModuleBuilder& module);
void RegisterIDecorAdsHelper(engine::ModuleBuilder& module);
void RegisterDecorAdsHelper(engine::ModuleBuilder& module);
void RegisterDecorAdsPlacement(engine::ModuleBuilder& module);
void RegisterDecorVfxManager(engine::ModuleBuilder& module);
void RegisterDecorController(engine::ModuleBuilder& module);
void RegisterDecorRoomController(engine::ModuleBuilder& module);
void RegisterBuildButton(engine::ModuleBuilder& module);
void RegisterDecorRoomScreenView(engine::ModuleBuilder& module);
void RegisterDecorRoomScreenPresenter(engine::ModuleBuilder& module);
void RegisterUpgradeRoomScreenView(engine::ModuleBuilder& module);
void RegisterUpgradeRoomScreenPresenter(engine::ModuleBuilder& module);
void RegisterNOMScreenView(engine::ModuleBuilder& module);
void RegisterNOMScreenPresenter(engine::ModuleBuilder& module);
void RegisterDecorModeManager(engine::ModuleBuilder& module);
void RegisterDecorModeState(engine::ModuleBuilder& module);
void RegisterDecorScreenHelper(engine::ModuleBuilder& module);

// The calls run in the same order as the declarations above, which keeps the two lists easy to
// compare. IDecorAdsHelper goes in ahead of DecorAdsHelper, the class that names it as its
// interface.
void RegisterTypes(engine::TypeRegistry& registry) {
    auto module = registry.Module("decor");
    RegisterRoomDecorLocalData(module);
    RegisterRoomDecorLocalDataController(module);
    RegisterIDecorAdsHelper(module);
    RegisterDecorAdsHelper(module);
    RegisterDecorAdsPlacement(module);
    RegisterDecorVfxManager(module);
    RegisterDecorController(module);
    RegisterDecorRoomController(module);
    RegisterBuildButton(module);
    RegisterDecorRoomScreenView(module);
    RegisterDecorRoomScreenPresenter(module);
    RegisterUpgradeRoomScreenView(module);
    RegisterUpgradeRoomScreenPresenter(module);
    RegisterNOMScreenView(module);
    RegisterNOMScreenPresenter(module);
    RegisterDecorModeManager(module);
    RegisterDecorModeState(module);
    RegisterDecorScreenHelper(module);
}

} // namespace decor

#include "game/GameTypes.h"

#include "engine/types/TypeRegistry.h"

// Each class registers itself beside its definition (engine/types/RegisterType.h); this list only
// fixes their order.
namespace game {

void RegisterGameRemoteConfig(engine::ModuleBuilder& module);
void RegisterLevelManager(engine::ModuleBuilder& module);
void RegisterIBaseGameplayController(engine::ModuleBuilder& module);
void RegisterBaseGameplayController(engine::ModuleBuilder& module);
void RegisterBaseActionBehavior(engine::ModuleBuilder& module);
void RegisterPlayerInputController(engine::ModuleBuilder& module);
void RegisterPlayerInputManager(engine::ModuleBuilder& module);
void RegisterCharacterClotheController(engine::ModuleBuilder& module);
void RegisterAudioHelper(engine::ModuleBuilder& module);

void RegisterTypes(engine::TypeRegistry& registry) {
    auto module = registry.Module("game");
    // The level manager and the remote level order.
    RegisterGameRemoteConfig(module);
    RegisterLevelManager(module);
    // Level-controller bases.
    RegisterIBaseGameplayController(module);
    RegisterBaseGameplayController(module);
    RegisterBaseActionBehavior(module);
    // Touch input.
    RegisterPlayerInputController(module);
    RegisterPlayerInputManager(module);
    // Character outfits.
    RegisterCharacterClotheController(module);
    // Helpers.
    RegisterAudioHelper(module);
}

} // namespace game

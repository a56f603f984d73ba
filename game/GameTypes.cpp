#include "game/GameTypes.h"

#include "engine/types/TypeRegistry.h"

// Each class registers itself beside its definition (engine/types/RegisterType.h); this list only
// fixes their order.
namespace game {

void RegisterUserLocalData(engine::ModuleBuilder& module);
void RegisterIGameData(engine::ModuleBuilder& module);
void RegisterChooseCharacterBlueprint(engine::ModuleBuilder& module);
void RegisterChooseCharacterRecord(engine::ModuleBuilder& module);
void RegisterChooseCorrectAnswerBlueprint(engine::ModuleBuilder& module);
void RegisterChooseCorrectAnswerRecord(engine::ModuleBuilder& module);
void RegisterPhoneTextingDataBlueprint(engine::ModuleBuilder& module);
void RegisterTextingDataRecord(engine::ModuleBuilder& module);
void RegisterSelectOptionRecord(engine::ModuleBuilder& module);
void RegisterSFXDataBlueprint(engine::ModuleBuilder& module);
void RegisterSFXRecord(engine::ModuleBuilder& module);
void RegisterCharacterVocativeBlueprint(engine::ModuleBuilder& module);
void RegisterCharacterVocativeRecord(engine::ModuleBuilder& module);
void RegisterCharacterGenderVocativeRecord(engine::ModuleBuilder& module);
void RegisterGameRemoteConfig(engine::ModuleBuilder& module);
void RegisterLevelManager(engine::ModuleBuilder& module);
void RegisterIBaseGameplayController(engine::ModuleBuilder& module);
void RegisterBaseGameplayController(engine::ModuleBuilder& module);
void RegisterBaseActionBehavior(engine::ModuleBuilder& module);
void RegisterPlayerInputController(engine::ModuleBuilder& module);
void RegisterPlayerInputManager(engine::ModuleBuilder& module);
void RegisterCharacterClotheController(engine::ModuleBuilder& module);
void RegisterAudioHelper(engine::ModuleBuilder& module);
void RegisterPlayerInputSignal(engine::ModuleBuilder& module);
void RegisterPlayerSwipeDirection(engine::ModuleBuilder& module);
void RegisterGameLifetimeScope(engine::ModuleBuilder& module);
void RegisterLoadingSceneScope(engine::ModuleBuilder& module);
void RegisterMainSceneScope(engine::ModuleBuilder& module);
void RegisterTestSceneScope(engine::ModuleBuilder& module);
void RegisterLoadingScenePresenter(engine::ModuleBuilder& module);

void RegisterTypes(engine::TypeRegistry& registry) {
    auto module = registry.Module("game");
    // The player's choices.
    RegisterUserLocalData(module);
    // The game's tables.
    RegisterIGameData(module);
    RegisterChooseCharacterBlueprint(module);
    RegisterChooseCharacterRecord(module);
    RegisterChooseCorrectAnswerBlueprint(module);
    RegisterChooseCorrectAnswerRecord(module);
    RegisterPhoneTextingDataBlueprint(module);
    RegisterTextingDataRecord(module);
    RegisterSelectOptionRecord(module);
    RegisterSFXDataBlueprint(module);
    RegisterSFXRecord(module);
    RegisterCharacterVocativeBlueprint(module);
    RegisterCharacterVocativeRecord(module);
    RegisterCharacterGenderVocativeRecord(module);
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
    // The input signals.
    RegisterPlayerInputSignal(module);
    RegisterPlayerSwipeDirection(module);
    // The project and scene scopes.
    RegisterGameLifetimeScope(module);
    RegisterLoadingSceneScope(module);
    RegisterMainSceneScope(module);
    RegisterTestSceneScope(module);
    // The loading scene.
    RegisterLoadingScenePresenter(module);
}

} // namespace game

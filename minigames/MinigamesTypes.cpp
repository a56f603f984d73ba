#include "minigames/MinigamesTypes.h"

#include "engine/types/TypeRegistry.h"

// Each class registers itself beside its definition (engine/types/RegisterType.h); this list only
// fixes their order.
namespace minigames {

// The dice duel.
void RegisterDiceFace(engine::ModuleBuilder& module);
void RegisterDiceController(engine::ModuleBuilder& module);
void RegisterLevel6Controller(engine::ModuleBuilder& module);
void RegisterLv6VeryClosePopupView(engine::ModuleBuilder& module);
void RegisterLv6VeryClosePopupPresenter(engine::ModuleBuilder& module);
// Tic-tac-toe.
void RegisterTicTacToeCell(engine::ModuleBuilder& module);
void RegisterLevel10Controller(engine::ModuleBuilder& module);

void RegisterTypes(engine::TypeRegistry& registry) {
    [[maybe_unused]] auto module = registry.Module("minigames");
    // The dice duel.
    RegisterDiceFace(module);
    RegisterDiceController(module);
    RegisterLevel6Controller(module);
    RegisterLv6VeryClosePopupView(module);
    RegisterLv6VeryClosePopupPresenter(module);
    // Tic-tac-toe.
    RegisterTicTacToeCell(module);
    RegisterLevel10Controller(module);
}

} // namespace minigames

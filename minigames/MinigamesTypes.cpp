#include "minigames/MinigamesTypes.h"

#include "engine/types/TypeRegistry.h"

// Each class registers itself beside its definition (engine/types/RegisterType.h); this list only
// fixes their order.
namespace minigames {

void RegisterPhoneTextingScreenView(engine::ModuleBuilder& module);
void RegisterOptionItemView(engine::ModuleBuilder& module);
void RegisterTextingItemView(engine::ModuleBuilder& module);
void RegisterBoxImageChat(engine::ModuleBuilder& module);
void RegisterPhoneTextingScreenPresenter(engine::ModuleBuilder& module);
void RegisterPopupPreviewImageScreenView(engine::ModuleBuilder& module);
void RegisterPopupPreviewImageScreenPresenter(engine::ModuleBuilder& module);
void RegisterLocalModelPhoneTextingScreenPresenter(engine::ModuleBuilder& module);
void RegisterPhoneTextingGameController(engine::ModuleBuilder& module);
void RegisterLevel3RemakeController(engine::ModuleBuilder& module);

void RegisterTypes(engine::TypeRegistry& registry) {
    auto module = registry.Module("minigames");
    // The phone chat.
    RegisterPhoneTextingScreenView(module);
    RegisterOptionItemView(module);
    RegisterTextingItemView(module);
    RegisterBoxImageChat(module);
    RegisterPhoneTextingScreenPresenter(module);
    RegisterPopupPreviewImageScreenView(module);
    RegisterPopupPreviewImageScreenPresenter(module);
    RegisterLocalModelPhoneTextingScreenPresenter(module);
    // The chat levels.
    RegisterPhoneTextingGameController(module);
    RegisterLevel3RemakeController(module);
}

} // namespace minigames

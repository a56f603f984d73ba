#include "meta/MetaTypes.h"

#include "engine/types/TypeRegistry.h"

// Each class registers itself beside its definition (engine/types/RegisterType.h); this list only
// fixes their order.
namespace meta {

// The racing event.
void RegisterQentroEventRacingData(engine::ModuleBuilder& module);
void RegisterQentroEventRacingDataController(engine::ModuleBuilder& module);
void RegisterQentroRacingRowView(engine::ModuleBuilder& module);
void RegisterQentroRacingEventScreenView(engine::ModuleBuilder& module);
void RegisterQentroRacingEventScreenPresenter(engine::ModuleBuilder& module);
// The choice slider.
void RegisterQentroChoiceSlider(engine::ModuleBuilder& module);
// The cheat tools and the creative level select.
void RegisterOrvaneCheatView(engine::ModuleBuilder& module);
void RegisterOrvaneCheatGenerate(engine::ModuleBuilder& module);
void RegisterNewCreativeService(engine::ModuleBuilder& module);
void RegisterCreativeSelectLevelView(engine::ModuleBuilder& module);

void RegisterTypes(engine::TypeRegistry& registry) {
    [[maybe_unused]] auto module = registry.Module("meta");
    // The racing event.
    RegisterQentroEventRacingData(module);
    RegisterQentroEventRacingDataController(module);
    RegisterQentroRacingRowView(module);
    RegisterQentroRacingEventScreenView(module);
    RegisterQentroRacingEventScreenPresenter(module);
    // The choice slider.
    RegisterQentroChoiceSlider(module);
    // The cheat tools and the creative level select.
    RegisterOrvaneCheatView(module);
    RegisterOrvaneCheatGenerate(module);
    RegisterNewCreativeService(module);
    RegisterCreativeSelectLevelView(module);
}

} // namespace meta

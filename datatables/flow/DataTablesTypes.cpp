/*
 * Runs five registration functions on one "datatables" module builder; the interface goes first,
 * and both table classes registered last name it as theirs.
 */
#include "datatables/flow/DataTablesTypes.h"

#include "engine/types/TypeRegistry.h"

// Each class registers itself beside its definition (engine/types/RegisterType.h); this list only
// fixes their order.
namespace datatables {

// Declared by hand rather than through a header, so a name or signature that differs from the
// definition shows up only when linking.
void RegisterIGenericBlueprintReader(engine::ModuleBuilder& module);
void RegisterBlueprintConfig(engine::ModuleBuilder& module);
void RegisterBlueprintInfoData(engine::ModuleBuilder& module);
void RegisterQentroMiscParamBlueprint(engine::ModuleBuilder& module);
void RegisterLumbrixTemplateRemoteConfigBlueprint(engine::ModuleBuilder& module);

void RegisterTypes(engine::TypeRegistry& registry) {
    auto module = registry.Module("datatables");
    RegisterIGenericBlueprintReader(module);
    RegisterBlueprintConfig(module);
    RegisterBlueprintInfoData(module);
    RegisterQentroMiscParamBlueprint(module);
    RegisterLumbrixTemplateRemoteConfigBlueprint(module);
}

} // namespace datatables

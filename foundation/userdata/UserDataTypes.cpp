/*
 * Fills the module "foundation" by opening one builder on the registry and passing it to four
 * registration functions in turn.
 */
#include "foundation/userdata/UserDataTypes.h"

namespace foundation {

void RegisterILocalData(engine::ModuleBuilder& module);
void RegisterIHandleUserDataServices(engine::ModuleBuilder& module);
void RegisterBaseHandleUserDataServices(engine::ModuleBuilder& module);
void RegisterHandleLocalUserDataServices(engine::ModuleBuilder& module);

void RegisterUserDataTypes(engine::TypeRegistry& registry) {
    // The functions take the builder by reference, so this one object serves all four.
    auto module = registry.Module("foundation");
    RegisterILocalData(module);
    RegisterIHandleUserDataServices(module);
    RegisterBaseHandleUserDataServices(module);
    RegisterHandleLocalUserDataServices(module);
}

} // namespace foundation

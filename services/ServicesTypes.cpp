#include "services/ServicesTypes.h"

#include "engine/types/TypeRegistry.h"

// Each class registers itself beside its definition (engine/types/RegisterType.h); this list only
// fixes their order.
namespace services {

void RegisterTypes(engine::TypeRegistry& registry) {
    auto module = registry.Module("services");
    static_cast<void>(module);
}

} // namespace services

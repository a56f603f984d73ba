#include "decor/DecorTypes.h"

#include "engine/types/TypeRegistry.h"

// Each class registers itself beside its definition (engine/types/RegisterType.h); this list only
// fixes their order.
namespace decor {

void RegisterTypes(engine::TypeRegistry& registry) {
    [[maybe_unused]] auto module = registry.Module("decor");
}

} // namespace decor

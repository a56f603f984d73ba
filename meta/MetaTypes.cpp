#include "meta/MetaTypes.h"

#include "engine/types/TypeRegistry.h"

// Each class registers itself beside its definition (engine/types/RegisterType.h); this list only
// fixes their order.
namespace meta {

void RegisterTypes(engine::TypeRegistry& registry) {
    [[maybe_unused]] auto module = registry.Module("meta");
}

} // namespace meta

#include "template/TemplateTypes.h"

#include "engine/types/TypeRegistry.h"

// Each class registers itself beside its definition (engine/types/RegisterType.h); this list only
// fixes their order.
namespace game_template {

void RegisterTypes(engine::TypeRegistry& registry) {
    auto module = registry.Module("template");
    (void)module;
}

} // namespace game_template

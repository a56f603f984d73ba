#include "template_screens/TemplateScreensTypes.h"

#include "engine/types/TypeRegistry.h"

// Each class registers itself beside its definition (engine/types/RegisterType.h); this list only
// fixes their order.
namespace template_screens {

void RegisterTypes(engine::TypeRegistry& registry) {
    [[maybe_unused]] auto module = registry.Module("template_screens");
}

} // namespace template_screens

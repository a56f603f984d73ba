#pragma once

namespace engine {
class TypeRegistry;
}

namespace template_screens {

// Registers the template screens' types (module "template_screens"); after the template's.
void RegisterTypes(engine::TypeRegistry& registry);

} // namespace template_screens

#pragma once

namespace engine {
class TypeRegistry;
}

namespace screens {

// Registers the screen framework's types (module "screens"); after the foundation's.
void RegisterTypes(engine::TypeRegistry& registry);

} // namespace screens

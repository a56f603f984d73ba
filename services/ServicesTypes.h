#pragma once

namespace engine {
class TypeRegistry;
}

namespace services {

// Registers the services' types (module "services"); after the screen framework's.
void RegisterTypes(engine::TypeRegistry& registry);

} // namespace services

#pragma once

namespace engine {
class TypeRegistry;
}

namespace decor {

// Registers the decor module's types (module "decor"); after the meta game's.
void RegisterTypes(engine::TypeRegistry& registry);

} // namespace decor

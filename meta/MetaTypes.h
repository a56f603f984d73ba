#pragma once

namespace engine {
class TypeRegistry;
}

namespace meta {

// Registers the meta module's types (module "meta"); after the game's.
void RegisterTypes(engine::TypeRegistry& registry);

} // namespace meta

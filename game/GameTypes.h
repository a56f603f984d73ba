#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the game's types (module "game"); after the template screens'.
void RegisterTypes(engine::TypeRegistry& registry);

} // namespace game

#pragma once

namespace engine {
class TypeRegistry;
}

namespace minigames {

// Registers the mini-games' types (module "minigames"); after the game's, before meta's.
void RegisterTypes(engine::TypeRegistry& registry);

} // namespace minigames

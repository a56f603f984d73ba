#pragma once

namespace engine {
class TypeRegistry;
}

namespace game_template {

// Registers the template's types (module "template"); after the services'.
void RegisterTypes(engine::TypeRegistry& registry);

} // namespace game_template

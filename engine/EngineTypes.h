#pragma once

namespace engine {

class TypeRegistry;

// Registers the scene types in module "engine" under the engine's names ("Transform",
// "Engine.Transform", ...), components with factories, so content documents can create them by
// name. Called once at start-up, before the modules above the engine.
void RegisterTypes(TypeRegistry& registry);

} // namespace engine

#pragma once

namespace engine {

class TypeRegistry;

// Registers the engine's types in module "engine" under the engine's names ("Transform",
// "Engine.Transform", ...): the scene types first, then those of anim, audio and ui; components
// with factories, so content documents can create them by name. Called once at start-up, before
// the modules above the engine.
void RegisterTypes(TypeRegistry& registry);

} // namespace engine

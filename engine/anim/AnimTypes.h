#pragma once

#include "engine/types/TypeRegistry.h"

namespace engine::anim {

// Registers the timeline, animation and effect types with the engine's module: the components
// (PlayableDirector, Animation, Animator, ParticleSystem, TextMesh) for content documents, and the
// engine's track families (ActivationTrack, SignalTrack) for timeline assets.
void RegisterAnimTypes(ModuleBuilder& module);

} // namespace engine::anim

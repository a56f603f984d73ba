#pragma once

namespace engine {

class ModuleBuilder;

// Registers the audio components (AudioSource, AudioListener) in the engine's module, for
// content documents and cloning. Called by engine::RegisterTypes.
void RegisterAudioTypes(ModuleBuilder& module);

} // namespace engine

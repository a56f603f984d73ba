/*
 * Adds the two audio components to the module it is given, each with Component as its base and its
 * names written out as strings.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/RegisterComponent.h"
#include "engine/scene/Component.h"

namespace engine {

void RegisterAudioTypes(ModuleBuilder& module) {
    // A document's volume goes through the setter's clamp.
    content::RegisterComponent<AudioSource>(module, "AudioSource", "Engine.AudioSource")
        .Base<Component>()
        .FieldsChanged([](AudioSource& source) { source.SetVolume(source.Volume()); });
    // The listener describes no fields, so it needs no FieldsChanged step.
    content::RegisterComponent<AudioListener>(module, "AudioListener", "Engine.AudioListener").Base<Component>();
}

} // namespace engine

/*
 * Registers MarkerTrack with MarkerClip as its clip type, so the registry knows both.
 */
#include "foundation/timeline/MarkerTrack.h"

#include "engine/anim/TrackFamily.h"
#include "engine/types/RegisterType.h"

namespace foundation {

ENGINE_REGISTER_TYPE(MarkerTrack, "Corvale.") {
    engine::anim::RegisterTrack<MarkerTrack, MarkerClip>(module, names);
}

} // namespace foundation

/*
 * Registers SignalTrack as a track family, so timeline documents can name it.
 */
#include "engine/anim/SignalTrack.h"

#include "engine/anim/TrackFamily.h"
#include "engine/types/RegisterType.h"

namespace engine::anim {

ENGINE_REGISTER_TYPE(SignalTrack, "Engine.Timeline.") {
    RegisterTrack<SignalTrack>(module, names);
}

} // namespace engine::anim

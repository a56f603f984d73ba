/*
 * Registers SoundSetting as local player data; its default values are in the header.
 */
#include "foundation/audio/SoundSetting.h"

#include "engine/types/RegisterType.h"
#include "foundation/userdata/UserDataTypes.h"

namespace foundation {

ENGINE_REGISTER_TYPE(SoundSetting, "Corvale.") {
    RegisterLocalData<SoundSetting>(module, names);
}

} // namespace foundation

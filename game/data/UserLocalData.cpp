/*
 * Registers the player's in-level choices as local data through the foundation's user-data helper.
 */
#include "game/data/UserLocalData.h"

#include "engine/types/RegisterType.h"
#include "foundation/userdata/UserDataTypes.h"

namespace game {

ENGINE_REGISTER_TYPE(UserLocalData, "OrvaneStudio.Lumbrix.") {
    foundation::RegisterLocalData<UserLocalData>(module, names);
}

} // namespace game

/*
 * Registers the stored room progress through foundation's local-data helper, not as a plain class.
 */
#include "decor/data/RoomDecorLocalData.h"

#include "engine/types/RegisterType.h"
#include "foundation/userdata/UserDataTypes.h"

namespace decor {

ENGINE_REGISTER_TYPE(RoomDecorLocalData, "Lumbrix.Decor.") { foundation::RegisterLocalData<RoomDecorLocalData>(module, names); }

} // namespace decor

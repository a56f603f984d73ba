/*
 * Registers the installed archive's record, its hash and address, as local user data.
 */
#include "datatables/flow/BlueprintInfoData.h"

#include "engine/types/RegisterType.h"
#include "foundation/userdata/UserDataTypes.h"

namespace datatables {

ENGINE_REGISTER_TYPE(BlueprintInfoData, "Corvale.") {
    foundation::RegisterLocalData<BlueprintInfoData>(module, names);
}

} // namespace datatables

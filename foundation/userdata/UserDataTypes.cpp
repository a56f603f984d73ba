#include "foundation/userdata/UserDataTypes.h"

#include "foundation/userdata/BaseHandleUserDataServices.h"
#include "foundation/userdata/HandleLocalUserDataServices.h"
#include "foundation/userdata/IHandleUserDataServices.h"

namespace foundation {

void RegisterUserDataTypes(engine::TypeRegistry& registry) {
    auto module = registry.Module("foundation");
    module.Interface<ILocalData>("ILocalData", "Corvale.ILocalData");
    module.Interface<IHandleUserDataServices>("IHandleUserDataServices", "Corvale.IHandleUserDataServices");
    module.Class<BaseHandleUserDataServices>("BaseHandleUserDataServices", "Corvale.BaseHandleUserDataServices")
        .Interface<IHandleUserDataServices>();
    module.Class<HandleLocalUserDataServices>("HandleLocalUserDataServices", "Corvale.HandleLocalUserDataServices")
        .Base<BaseHandleUserDataServices>();
}

} // namespace foundation

/*
 * Enters IConsentInformation in the type registry as an interface, not a class.
 */
#include "services/consent/IConsentInformation.h"

#include "engine/types/RegisterType.h"

namespace services {

ENGINE_REGISTER_TYPE(IConsentInformation, "ServiceImplementation.") {
    module.Interface<IConsentInformation>(names);
}

} // namespace services

/*
 * Registers the class with its interface and a factory but no reader attribute, hence no data
 * path.
 */
#include "datatables/flow/LumbrixTemplateRemoteConfigBlueprint.h"

#include "engine/types/RegisterType.h"

namespace datatables {

ENGINE_REGISTER_TYPE(LumbrixTemplateRemoteConfigBlueprint, "Lumbrix.") {
    module.Class<LumbrixTemplateRemoteConfigBlueprint>(names).Interface<IGenericBlueprintReader>().Factory();
}

} // namespace datatables

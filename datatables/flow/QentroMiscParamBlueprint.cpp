/*
 * Registers the parameter table with its interface and factory, and attaches the attribute that
 * gives its CSV path and marks it as loaded from resources.
 */
#include "datatables/flow/QentroMiscParamBlueprint.h"

#include "datatables/reader/BlueprintReaderAttribute.h"
#include "engine/types/RegisterType.h"

namespace datatables {

ENGINE_REGISTER_TYPE(QentroMiscParamBlueprint, "Qentro.") {
    module.Class<QentroMiscParamBlueprint>(names)
        .Interface<IGenericBlueprintReader>()
        .Attribute(BlueprintReaderAttribute("QentroMiscParam", true, BlueprintScope::Both))
        .Factory();
}

} // namespace datatables

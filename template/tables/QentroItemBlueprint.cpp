#include "template/tables/QentroItemBlueprint.h"

#include "datatables/reader/BlueprintReaderAttribute.h"
#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(QentroItemBlueprint, "Qentro.") {
    module.Class<QentroItemBlueprint>(names)
        .Interface<datatables::IGenericBlueprintReader>()
        .Attribute(datatables::BlueprintReaderAttribute("QentroItem", true, datatables::BlueprintScope::Both))
        .Factory();
}

ENGINE_REGISTER_TYPE(QentroItemRecord, "Qentro.") {
    module.Class<QentroItemRecord>(names);
}

} // namespace game_template

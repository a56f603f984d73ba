#include "template/tables/QentroLevelBlueprint.h"

#include "datatables/reader/BlueprintReaderAttribute.h"
#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(QentroLevelBlueprint, "Qentro.") {
    module.Class<QentroLevelBlueprint>(names)
        .Interface<datatables::IGenericBlueprintReader>()
        .Attribute(datatables::BlueprintReaderAttribute("QentroLevel", true, datatables::BlueprintScope::Both))
        .Factory();
}

ENGINE_REGISTER_TYPE(QentroLevelRecord, "Qentro.") {
    module.Class<QentroLevelRecord>(names);
}

} // namespace game_template

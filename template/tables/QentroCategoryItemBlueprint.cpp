#include "template/tables/QentroCategoryItemBlueprint.h"

#include "datatables/reader/BlueprintReaderAttribute.h"
#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(QentroCategoryItemBlueprint, "Qentro.") {
    module.Class<QentroCategoryItemBlueprint>(names)
        .Interface<datatables::IGenericBlueprintReader>()
        .Attribute(datatables::BlueprintReaderAttribute("QentroCategoryItem", true, datatables::BlueprintScope::Both))
        .Factory();
}

ENGINE_REGISTER_TYPE(QentroCategoryItemRecord, "Qentro.") {
    module.Class<QentroCategoryItemRecord>(names);
}

} // namespace game_template

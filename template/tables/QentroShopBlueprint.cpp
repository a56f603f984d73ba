#include "template/tables/QentroShopBlueprint.h"

#include "datatables/reader/BlueprintReaderAttribute.h"
#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(QentroShopBlueprint, "Qentro.") {
    module.Class<QentroShopBlueprint>(names)
        .Interface<datatables::IGenericBlueprintReader>()
        .Attribute(datatables::BlueprintReaderAttribute("QentroShop", true, datatables::BlueprintScope::Both))
        .Factory();
}

ENGINE_REGISTER_TYPE(QentroShopRecord, "Qentro.") {
    module.Class<QentroShopRecord>(names);
}

} // namespace game_template

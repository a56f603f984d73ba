#include "template/tables/QentroNotificationDataBlueprint.h"

#include "datatables/reader/BlueprintReaderAttribute.h"
#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(QentroNotificationDataBlueprint, "Qentro.") {
    module.Class<QentroNotificationDataBlueprint>(names)
        .Interface<datatables::IGenericBlueprintReader>()
        .Attribute(datatables::BlueprintReaderAttribute("QentroNotificationData", true, datatables::BlueprintScope::Both))
        .Factory();
}

ENGINE_REGISTER_TYPE(QentroNotificationDataRecord, "Qentro.") {
    module.Class<QentroNotificationDataRecord>(names);
}

} // namespace game_template

#include "template/tables/QentroNotificationBlueprint.h"

#include "datatables/reader/BlueprintReaderAttribute.h"
#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(QentroNotificationBlueprint, "Qentro.") {
    module.Class<QentroNotificationBlueprint>(names)
        .Interface<datatables::IGenericBlueprintReader>()
        .Attribute(datatables::BlueprintReaderAttribute("QentroNotification", true, datatables::BlueprintScope::Both))
        .Factory();
}

ENGINE_REGISTER_TYPE(QentroNotificationRecord, "Qentro.") {
    module.Class<QentroNotificationRecord>(names);
}

} // namespace game_template

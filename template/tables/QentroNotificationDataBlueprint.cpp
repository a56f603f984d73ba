/*
 * Registers the notification-text table and its row type with the type registry, tying the table
 * to the file name "QentroNotificationData".
 */
#include "template/tables/QentroNotificationDataBlueprint.h"

#include "engine/types/RegisterType.h"
#include "template/tables/RegisterTemplateTable.h"

namespace game_template {

ENGINE_REGISTER_TYPE(QentroNotificationDataBlueprint, "Qentro.") {
    RegisterTemplateTable<QentroNotificationDataBlueprint>(module, names, "QentroNotificationData");
}

ENGINE_REGISTER_TYPE(QentroNotificationDataRecord, "Qentro.") {
    module.Class<QentroNotificationDataRecord>(names);
}

} // namespace game_template

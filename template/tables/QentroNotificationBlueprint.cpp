/*
 * Registers the local-notification table and its row type with the type registry, tying the table
 * to the file name "QentroNotification".
 */
#include "template/tables/QentroNotificationBlueprint.h"

#include "engine/types/RegisterType.h"
#include "template/tables/RegisterTemplateTable.h"

namespace game_template {

ENGINE_REGISTER_TYPE(QentroNotificationBlueprint, "Qentro.") {
    RegisterTemplateTable<QentroNotificationBlueprint>(module, names, "QentroNotification");
}

ENGINE_REGISTER_TYPE(QentroNotificationRecord, "Qentro.") {
    module.Class<QentroNotificationRecord>(names);
}

} // namespace game_template

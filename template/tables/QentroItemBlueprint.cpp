/*
 * Registers the item table and its row type with the type registry, tying the table to the file
 * name "QentroItem".
 */
#include "template/tables/QentroItemBlueprint.h"

#include "engine/types/RegisterType.h"
#include "template/tables/RegisterTemplateTable.h"

namespace game_template {

ENGINE_REGISTER_TYPE(QentroItemBlueprint, "Qentro.") {
    RegisterTemplateTable<QentroItemBlueprint>(module, names, "QentroItem");
}

ENGINE_REGISTER_TYPE(QentroItemRecord, "Qentro.") {
    module.Class<QentroItemRecord>(names);
}

} // namespace game_template

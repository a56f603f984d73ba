/*
 * Registers the level table and its row type with the type registry, tying the table to the file
 * name "QentroLevel".
 */
#include "template/tables/QentroLevelBlueprint.h"

#include "engine/types/RegisterType.h"
#include "template/tables/RegisterTemplateTable.h"

namespace game_template {

ENGINE_REGISTER_TYPE(QentroLevelBlueprint, "Qentro.") {
    RegisterTemplateTable<QentroLevelBlueprint>(module, names, "QentroLevel");
}

ENGINE_REGISTER_TYPE(QentroLevelRecord, "Qentro.") {
    module.Class<QentroLevelRecord>(names);
}

} // namespace game_template

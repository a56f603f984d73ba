/*
 * Registers the category table and its row type with the type system, so the table is known by the
 * name "QentroCategoryItem", without the class's Blueprint suffix.
 */
#include "template/tables/QentroCategoryItemBlueprint.h"

#include "engine/types/RegisterType.h"
#include "template/tables/RegisterTemplateTable.h"

namespace game_template {

ENGINE_REGISTER_TYPE(QentroCategoryItemBlueprint, "Qentro.") {
    RegisterTemplateTable<QentroCategoryItemBlueprint>(module, names, "QentroCategoryItem");
}

ENGINE_REGISTER_TYPE(QentroCategoryItemRecord, "Qentro.") {
    module.Class<QentroCategoryItemRecord>(names);
}

} // namespace game_template

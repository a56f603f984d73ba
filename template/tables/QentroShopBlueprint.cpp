/*
 * Registers the shop table and its row type with the type registry, tying the table to the file
 * name "QentroShop".
 */
#include "template/tables/QentroShopBlueprint.h"

#include "engine/types/RegisterType.h"
#include "template/tables/RegisterTemplateTable.h"

namespace game_template {

ENGINE_REGISTER_TYPE(QentroShopBlueprint, "Qentro.") {
    RegisterTemplateTable<QentroShopBlueprint>(module, names, "QentroShop");
}

ENGINE_REGISTER_TYPE(QentroShopRecord, "Qentro.") {
    module.Class<QentroShopRecord>(names);
}

} // namespace game_template

/*
 * Registers the currency table under the name "QentroCurrency", and its row type as a plain class
 * beside it.
 */
#include "template/tables/QentroCurrencyBlueprint.h"

#include "engine/types/RegisterType.h"
#include "template/tables/RegisterTemplateTable.h"

namespace game_template {

ENGINE_REGISTER_TYPE(QentroCurrencyBlueprint, "Qentro.") {
    RegisterTemplateTable<QentroCurrencyBlueprint>(module, names, "QentroCurrency");
}

ENGINE_REGISTER_TYPE(QentroCurrencyRecord, "Qentro.") {
    module.Class<QentroCurrencyRecord>(names);
}

} // namespace game_template

/*
 * Registers the tutorial-step table, its row type and its condition element with the type
 * registry, and parses a row's condition cell on request.
 */
#include "template/tables/QentroFTUEBlueprint.h"

#include "datatables/reader/CsvHeaderKeyAttribute.h"
#include "engine/json/JsonRead.h"
#include "engine/types/RegisterType.h"
#include "template/tables/RegisterTemplateTable.h"

namespace game_template {

std::vector<game_template::RequireCondition> QentroFTUERecord::GetRequireCondition() const {
    // An empty string is not valid JSON, so an empty cell must return before the parse.
    if (RequireCondition.empty()) return {};
    return engine::json::Read<std::vector<game_template::RequireCondition>>(engine::json::Parse(RequireCondition));
}

ENGINE_REGISTER_TYPE(QentroFTUEBlueprint, "Qentro.") {
    RegisterTemplateTable<QentroFTUEBlueprint>(module, names, "QentroFTUE")
        .Attribute(datatables::CsvHeaderKeyAttribute("Id"));
}

ENGINE_REGISTER_TYPE(QentroFTUERecord, "Qentro.") {
    module.Class<QentroFTUERecord>(names);
}

ENGINE_REGISTER_TYPE(RequireCondition, "Qentro.") {
    module.Class<RequireCondition>(names);
}

} // namespace game_template

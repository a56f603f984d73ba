/*
 * Registers a gameplay table under its data path, and its record as an IGameData.
 */
#include "game/data/ChooseCharacterBlueprint.h"

#include "datatables/reader/CsvHeaderKeyAttribute.h"
#include "engine/types/RegisterType.h"
#include "template/tables/RegisterTemplateTable.h"

namespace game {

// The record has no Id field, only ManData, so the attribute names the key column.
ENGINE_REGISTER_TYPE(ChooseCharacterBlueprint, "OrvaneStudio.Lumbrix.") {
    game_template::RegisterTemplateTable<ChooseCharacterBlueprint>(module, names, "GameplayData/ChooseCharacterData")
        .Attribute(datatables::CsvHeaderKeyAttribute("Id"));
}

ENGINE_REGISTER_TYPE(ChooseCharacterRecord, "OrvaneStudio.Lumbrix.") {
    module.Class<ChooseCharacterRecord>(names).Interface<IGameData>();
}

} // namespace game

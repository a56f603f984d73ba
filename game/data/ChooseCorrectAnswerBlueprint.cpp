/*
 * Registers the answer table under its data path, and its record as an IGameData.
 */
#include "game/data/ChooseCorrectAnswerBlueprint.h"

#include "datatables/reader/CsvHeaderKeyAttribute.h"
#include "engine/types/RegisterType.h"
#include "template/tables/RegisterTemplateTable.h"

namespace game {

// The key column is named by attribute because ChooseCorrectAnswerRecord holds only AddressAble
// and has no member called Id.
ENGINE_REGISTER_TYPE(ChooseCorrectAnswerBlueprint, "OrvaneStudio.Lumbrix.") {
    game_template::RegisterTemplateTable<ChooseCorrectAnswerBlueprint>(module, names,
                                                                       "GameplayData/ChooseCorrectAnswerData")
        .Attribute(datatables::CsvHeaderKeyAttribute("Id"));
}

ENGINE_REGISTER_TYPE(ChooseCorrectAnswerRecord, "OrvaneStudio.Lumbrix.") {
    module.Class<ChooseCorrectAnswerRecord>(names).Interface<IGameData>();
}

} // namespace game

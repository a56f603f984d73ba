/*
 * Registers the chat table under its data path with its two record types; a step nests its replies
 * in a sub-table, and only the step record is declared an IGameData.
 */
#include "game/data/PhoneTextingDataBlueprint.h"

#include "engine/types/RegisterType.h"
#include "template/tables/RegisterTemplateTable.h"

namespace game {

ENGINE_REGISTER_TYPE(PhoneTextingDataBlueprint, "OrvaneStudio.Lumbrix.") {
    game_template::RegisterTemplateTable<PhoneTextingDataBlueprint>(module, names, "GameplayData/PhoneTextingData");
}

ENGINE_REGISTER_TYPE(TextingDataRecord, "OrvaneStudio.Lumbrix.") {
    module.Class<TextingDataRecord>(names).Interface<IGameData>();
}

ENGINE_REGISTER_TYPE(SelectOptionRecord, "OrvaneStudio.Lumbrix.") {
    module.Class<SelectOptionRecord>(names);
}

} // namespace game

/*
 * Registers the vocative table under its data path, together with the two record types it nests: a
 * word of address holds a sub-table of forms keyed by gender.
 */
#include "game/data/CharacterVocativeBlueprint.h"

#include "engine/types/RegisterType.h"
#include "template/tables/RegisterTemplateTable.h"

namespace game {

ENGINE_REGISTER_TYPE(CharacterVocativeBlueprint, "OrvaneStudio.Lumbrix.") {
    game_template::RegisterTemplateTable<CharacterVocativeBlueprint>(module, names,
                                                                     "CharacterData/CharacterVocativeData");
}

ENGINE_REGISTER_TYPE(CharacterVocativeRecord, "OrvaneStudio.Lumbrix.") {
    module.Class<CharacterVocativeRecord>(names);
}

ENGINE_REGISTER_TYPE(CharacterGenderVocativeRecord, "OrvaneStudio.Lumbrix.") {
    module.Class<CharacterGenderVocativeRecord>(names);
}

} // namespace game

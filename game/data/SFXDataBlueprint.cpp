/*
 * Registers the sound-variant table under its data path, and its row type as a plain class without
 * the IGameData marker.
 */
#include "game/data/SFXDataBlueprint.h"

#include "engine/types/RegisterType.h"
#include "template/tables/RegisterTemplateTable.h"

namespace game {

ENGINE_REGISTER_TYPE(SFXDataBlueprint, "OrvaneStudio.Lumbrix.") {
    game_template::RegisterTemplateTable<SFXDataBlueprint>(module, names, "GameplayData/SFXData");
}

ENGINE_REGISTER_TYPE(SFXRecord, "OrvaneStudio.Lumbrix.") {
    module.Class<SFXRecord>(names);
}

} // namespace game

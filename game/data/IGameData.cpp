/*
 * Registers the marker as a class, though records name it through Interface.
 */
#include "game/data/IGameData.h"

#include "engine/types/RegisterType.h"

namespace game {

ENGINE_REGISTER_TYPE(IGameData, "OrvaneStudio.Lumbrix.") {
    module.Class<IGameData>(names);
}

} // namespace game

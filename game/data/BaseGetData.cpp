/*
 * Registers the getter base and the two getters derived from it, declaring the base link to the
 * type system as well.
 */
#include "game/data/BaseGetData.h"

#include "engine/types/RegisterType.h"

namespace game {

ENGINE_REGISTER_TYPE(BaseGetData, "Lumbrix.") {
    module.Class<BaseGetData>(names);
}

ENGINE_REGISTER_TYPE(ChooseCharacterData, "Lumbrix.") {
    module.Class<ChooseCharacterData>(names).Base<BaseGetData>();
}

ENGINE_REGISTER_TYPE(ChooseCorrectAnswerData, "Lumbrix.") {
    module.Class<ChooseCorrectAnswerData>(names).Base<BaseGetData>();
}

} // namespace game

/*
 * Enters the text-to-number map in the type registry, with a factory.
 */
#include "template/utilities/StringToIntDictionary.h"

#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(StringToIntDictionary, "Qentro.") {
    module.Class<StringToIntDictionary>(names).Factory();
}

} // namespace game_template

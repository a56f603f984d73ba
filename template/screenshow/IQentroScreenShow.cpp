/*
 * Registers the screen-show hook contract as an interface, with no factory.
 */
#include "template/screenshow/IQentroScreenShow.h"

#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(IQentroScreenShow, "Qentro.") { module.Interface<IQentroScreenShow>(names); }

} // namespace game_template

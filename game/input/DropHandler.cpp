/*
 * Registers the plain drop target under BaseGameTarget, naming both IDrop and the ITouchTarget it
 * extends as its interfaces.
 */
#include "game/input/DropHandler.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace game {

ENGINE_REGISTER_TYPE(DropHandler, "Lumbrix.") {
    engine::content::RegisterComponent<DropHandler>(module, names)
        .Base<BaseGameTarget>()
        .Interface<IDrop>()
        .Interface<ITouchTarget>();
}

} // namespace game

/*
 * Registers the plain drag target under BaseGameTarget, naming both IDrag and the ITouchTarget it
 * extends as its interfaces.
 */
#include "game/input/DragHandler.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace game {

ENGINE_REGISTER_TYPE(DragHandler, "Lumbrix.") {
    engine::content::RegisterComponent<DragHandler>(module, names)
        .Base<BaseGameTarget>()
        .Interface<IDrag>()
        .Interface<ITouchTarget>();
}

} // namespace game

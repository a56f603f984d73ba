/*
 * Makes the room overview's view known to the content loader, as a component deriving from
 * BaseView.
 */
#include "decor/screens/DecorRoomScreenView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace decor {

ENGINE_REGISTER_TYPE(DecorRoomScreenView, "Lumbrix.Decor.") {
    engine::content::RegisterComponent<DecorRoomScreenView>(module, names).Base<screens::BaseView>();
}

} // namespace decor

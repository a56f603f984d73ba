/*
 * Makes the room close-up's view known to the content loader, as a component deriving from
 * BaseView.
 */
#include "decor/screens/UpgradeRoomScreenView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace decor {

ENGINE_REGISTER_TYPE(UpgradeRoomScreenView, "Lumbrix.Decor.") {
    engine::content::RegisterComponent<UpgradeRoomScreenView>(module, names).Base<screens::BaseView>();
}

} // namespace decor

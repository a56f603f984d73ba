/*
 * Registers level 9's tap view as a component based on screens::BaseView, with no behaviour of its
 * own.
 */
#include "minigames/tap/Level9TapTimelineScreenView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace minigames {

ENGINE_REGISTER_TYPE(Level9TapTimelineScreenView, "Lumbrix.") {
    engine::content::RegisterComponent<Level9TapTimelineScreenView>(module, names).Base<screens::BaseView>();
}

} // namespace minigames

/*
 * Registers the component on top of AutoDeactiveTimeline; the class adds two described fields and
 * no behaviour of its own.
 */
#include "game/helpers/AutoDeactiveTimelineWithModel.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace game {

ENGINE_REGISTER_TYPE(AutoDeactiveTimelineWithModel, "Lumbrix.") {
    engine::content::RegisterComponent<AutoDeactiveTimelineWithModel>(module, names).Base<AutoDeactiveTimeline>();
}

} // namespace game

/*
 * Registers the view as a component type based on BaseView, and adds no behaviour of its own.
 */
#include "minigames/timeline/Lv2RemakeOptionView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace minigames {

ENGINE_REGISTER_TYPE(Lv2RemakeOptionView, "Lumbrix.") {
    engine::content::RegisterComponent<Lv2RemakeOptionView>(module, names).Base<screens::BaseView>();
}

} // namespace minigames

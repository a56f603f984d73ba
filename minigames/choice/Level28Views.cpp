/*
 * Registers both baby screens' views as components on the common view base, so that content can
 * hold them and fill in their described references.
 */
#include "minigames/choice/Level28Views.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace minigames {

ENGINE_REGISTER_TYPE(Level28ChooseBabyGenderScreenView, "Lumbrix.") {
    engine::content::RegisterComponent<Level28ChooseBabyGenderScreenView>(module, names).Base<screens::BaseView>();
}

ENGINE_REGISTER_TYPE(Level28NameBabyScreenView, "Lumbrix.") {
    engine::content::RegisterComponent<Level28NameBabyScreenView>(module, names).Base<screens::BaseView>();
}

} // namespace minigames

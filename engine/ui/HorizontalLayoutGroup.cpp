/*
 * Registers HorizontalLayoutGroup with HorizontalOrVerticalLayoutGroup as its base; the layout
 * itself is done in that base class.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace engine::ui {

ENGINE_REGISTER_TYPE(HorizontalLayoutGroup, "Engine.UI.") {
    content::RegisterComponent<HorizontalLayoutGroup>(module, names).Base<HorizontalOrVerticalLayoutGroup>();
}

} // namespace engine::ui

/*
 * Registers VerticalLayoutGroup under the "Engine.UI." prefix, with
 * HorizontalOrVerticalLayoutGroup as its base.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace engine::ui {

ENGINE_REGISTER_TYPE(VerticalLayoutGroup, "Engine.UI.") {
    content::RegisterComponent<VerticalLayoutGroup>(module, names).Base<HorizontalOrVerticalLayoutGroup>();
}

} // namespace engine::ui

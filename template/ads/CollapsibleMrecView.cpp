/*
 * Registers CollapsibleMrecView as a content component; its header describes the two references it
 * holds.
 */
#include "template/ads/CollapsibleMrecView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(CollapsibleMrecView, "Qentro.") {
    engine::content::RegisterComponent<CollapsibleMrecView>(module, names);
}

} // namespace game_template

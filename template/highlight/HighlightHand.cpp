/*
 * Registers HighlightHand as an engine component, with "Qentro." given to the type registration.
 */
#include "template/highlight/HighlightHand.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(HighlightHand, "Qentro.") {
    engine::content::RegisterComponent<HighlightHand>(module, names);
}

} // namespace game_template

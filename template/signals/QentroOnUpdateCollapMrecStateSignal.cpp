/*
 * Registers the signal for a placement's collapsible MREC as a class with a factory.
 */
#include "template/signals/QentroOnUpdateCollapMrecStateSignal.h"

#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(QentroOnUpdateCollapMrecStateSignal, "Qentro.") {
    module.Class<QentroOnUpdateCollapMrecStateSignal>(names).Factory();
}

} // namespace game_template

/*
 * Registers the payload-free signal for removed ads as a class with a factory.
 */
#include "template/signals/OnRemoveAdsSucceedSignal.h"

#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(OnRemoveAdsSucceedSignal, "Qentro.") {
    module.Class<OnRemoveAdsSucceedSignal>(names).Factory();
}

} // namespace game_template

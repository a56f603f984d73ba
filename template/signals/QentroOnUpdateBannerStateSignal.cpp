/*
 * Registers the signal for a shown or hidden banner as a class with a factory.
 */
#include "template/signals/QentroOnUpdateBannerStateSignal.h"

#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(QentroOnUpdateBannerStateSignal, "Qentro.") {
    module.Class<QentroOnUpdateBannerStateSignal>(names).Factory();
}

} // namespace game_template

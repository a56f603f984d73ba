/*
 * Registers the class as a type, without the injectable entry its sibling services add.
 */
#include "template/smallservices/QentroVFXSpawnService.h"

#include "engine/types/RegisterType.h"

namespace game_template {

ENGINE_REGISTER_TYPE(QentroVFXSpawnService, "Qentro.") {
    module.Class<QentroVFXSpawnService>(names);
}

} // namespace game_template

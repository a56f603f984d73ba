#include "game/GameTypes.h"

#include "engine/types/TypeRegistry.h"

// Each class registers itself beside its definition (engine/types/RegisterType.h); this list only
// fixes their order.
namespace game {

void RegisterTypes(engine::TypeRegistry& registry) {
    [[maybe_unused]] auto module = registry.Module("game");
}

} // namespace game

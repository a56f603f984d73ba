#include "game/states/GameStates.h"

#include "engine/types/TypeRegistry.h"
#include "foundation/di/ContainerExtensions.h"
#include "foundation/extensions/ReflectionExtensions.h"

namespace game::GameStates {

std::vector<std::shared_ptr<game_template::IState>> CreateAll(engine::di::IObjectResolver& resolver) {
    const auto& registry = engine::TypeRegistry::Global();
    const engine::TypeKey state = engine::TypeKey::Of<game_template::IState>();
    std::vector<std::shared_ptr<game_template::IState>> states;
    for (const engine::TypeKey type : foundation::ReflectionExtensions::GetDerivedTypes(state, registry)) {
        const auto made = foundation::ContainerExtensions::Instantiate(resolver, type, {});
        states.push_back(registry.Upcast<game_template::IState>(made, type));
    }
    return states;
}

} // namespace game::GameStates

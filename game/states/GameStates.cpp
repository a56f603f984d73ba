/*
 * Asks the global type registry for the concrete types assignable to the template's state
 * interface and adds each to the container as a singleton, so the types must be in the registry
 * before this runs.
 */
#include "game/states/GameStates.h"

#include "engine/di/ContainerBuilder.h"
#include "engine/di/Lifetime.h"
#include "engine/types/TypeKey.h"
#include "engine/types/TypeRegistry.h"
#include "template/statemachine/IState.h"

namespace game {

void RegisterEachState(engine::di::ContainerBuilder& builder) {
    for (const engine::TypeInfo* state :
         engine::TypeRegistry::Global().ConcreteTypesAssignableTo(engine::TypeKey::Of<game_template::IState>())) {
        builder.Register(state->Key(), engine::di::Lifetime::Singleton).AsImplementedInterfacesAndSelf();
    }
}

} // namespace game

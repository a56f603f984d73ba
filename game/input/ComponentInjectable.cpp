/*
 * Registers a level component that ignores the container handed to it, so an injection pass can
 * reach it and change nothing.
 */
#include "game/input/ComponentInjectable.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace game {

void ComponentInjectable::Inject(std::shared_ptr<foundation::IDependencyContainer> /*container*/) {}

ENGINE_REGISTER_TYPE(ComponentInjectable, "Lumbrix.") {
    engine::content::RegisterComponent<ComponentInjectable>(module, names)
        .Base<engine::Component>()
        .Interface<IInjectable>();
}

} // namespace game

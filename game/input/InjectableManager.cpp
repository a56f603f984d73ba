/*
 * Stores a container, hands it to each injectable found on and below this object, and only then
 * completes IsInject, so code waiting on that task finds the injections done.
 */
#include "game/input/InjectableManager.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"
#include "game/input/IInjectable.h"

namespace game {

void InjectableManager::Init(std::shared_ptr<foundation::IDependencyContainer> container) {
    IDependencyContainer = std::move(container);
    OnInitEvent();
    // A second Init injects again, while the task keeps its first completion.
    IsInject.TrySetResult(true);
}

void InjectableManager::OnInitEvent() {
    for (IInjectable* injectable : GetComponentsInChildren<IInjectable>()) injectable->Inject(IDependencyContainer);
}

ENGINE_REGISTER_TYPE(InjectableManager, "Lumbrix.") {
    engine::content::RegisterComponent<InjectableManager>(module, names).Base<engine::Component>();
}

} // namespace game

/*
 * Adapts one resolver to IDependencyContainer. Resolving and injecting go straight to the
 * resolver, while making objects with extra arguments and cloning prefabs go through
 * ContainerExtensions with the same resolver, so their dependencies come from the same scope.
 */
#include "foundation/di/ContainerWrapper.h"

#include "engine/core/Exceptions.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "foundation/di/ContainerExtensions.h"

namespace foundation {

ContainerWrapper::ContainerWrapper(std::shared_ptr<engine::di::IObjectResolver> container)
    : container(std::move(container)) {
    // `this->` matters: the parameter of the same name has already been moved from, so testing it
    // would throw for a valid resolver too.
    if (this->container == nullptr) throw engine::ArgumentNullException("container");
}

bool ContainerWrapper::TryResolve(engine::TypeKey type, std::shared_ptr<void>& out) {
    return container->TryResolve(type, out);
}

std::shared_ptr<void> ContainerWrapper::Resolve(engine::TypeKey type) {
    return container->Resolve(type);
}

std::shared_ptr<void> ContainerWrapper::Instantiate(engine::TypeKey type, std::vector<Parameter> extraArgs) {
    return ContainerExtensions::Instantiate(*container, type, extraArgs);
}

void ContainerWrapper::Inject(engine::TypeKey type, void* object) {
    container->Inject(type, object);
}

engine::SceneObject* ContainerWrapper::InstantiatePrefab(engine::SceneObject& prefab) {
    return ContainerExtensions::InstantiatePrefab(*container, prefab);
}

ENGINE_REGISTER_TYPE(ContainerWrapper, "Corvale.") {
    // Lists the interface that AsImplementedInterfaces registers the wrapper under.
    module.Class<ContainerWrapper>(names).Interface<IDependencyContainer>();
    engine::di::Injectable<ContainerWrapper>();
}

} // namespace foundation

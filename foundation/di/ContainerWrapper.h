#pragma once

#include "engine/di/Deps.h"
#include "engine/di/IObjectResolver.h"
#include "foundation/di/IDependencyContainer.h"

#include <memory>

namespace foundation {

// IDependencyContainer over the resolver of the scope that made it. Registered Scoped, so every
// scope has its own wrapper over its own resolver. The resolver handle does not keep the scope
// alive: using a wrapper whose scope is gone throws ObjectDisposedException.
class ContainerWrapper final : public IDependencyContainer {
public:
    using Dependencies = engine::di::Deps<engine::di::IObjectResolver>;
    explicit ContainerWrapper(std::shared_ptr<engine::di::IObjectResolver> container);

    using IDependencyContainer::Inject;
    using IDependencyContainer::Instantiate;
    using IDependencyContainer::Resolve;
    using IDependencyContainer::TryResolve;

    bool TryResolve(engine::TypeKey type, std::shared_ptr<void>& out) override;
    std::shared_ptr<void> Resolve(engine::TypeKey type) override;
    std::shared_ptr<void> Instantiate(engine::TypeKey type, std::vector<Parameter> extraArgs = {}) override;
    void Inject(engine::TypeKey type, void* object) override;
    engine::SceneObject* InstantiatePrefab(engine::SceneObject& prefab) override;

private:
    const std::shared_ptr<engine::di::IObjectResolver> container;
};

} // namespace foundation

#pragma once

#include "foundation/di/IPrefabInstantiator.h"

namespace foundation {

// IPrefabInstantiator over the content layer's cloning. The clone is made inactive and every
// component in it (inactive objects included) is injected before it becomes active, so Construct
// runs before Awake and OnEnable. Components are injected by their runtime type, which must be
// injectable by key (engine::di::Injectable<T>() in its module's type registration) to receive
// anything. Templates for new components come from the packed resources, as documents.
class PrefabInstantiator final : public IPrefabInstantiator {
public:
    engine::SceneObject* InstantiatePrefab(engine::SceneObject& prefab, engine::di::IObjectResolver& resolver) override;
    std::shared_ptr<void> InstantiateComponentInNewPrefabResource(std::string_view path, engine::TypeKey component,
                                                                  engine::di::IObjectResolver& resolver) override;
};

} // namespace foundation

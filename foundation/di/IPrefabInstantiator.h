#pragma once

#include "engine/types/TypeKey.h"

#include <memory>
#include <string_view>

namespace engine {
class SceneObject;
namespace di {
class IObjectResolver;
}
} // namespace engine

namespace foundation {

// What the container needs from the scene layer to make scene objects: cloning a template and
// creating a component on a new object from a template in the packed resources, injecting every
// component of the result from `resolver`. RegisterCorvale registers PrefabInstantiator; a scope
// without one makes IDependencyContainer::InstantiatePrefab and RegisterComponentInNewPrefabResource
// fail with an InvalidOperationException saying so.
class IPrefabInstantiator {
public:
    virtual ~IPrefabInstantiator() = default;

    virtual engine::SceneObject* InstantiatePrefab(engine::SceneObject& prefab,
                                                   engine::di::IObjectResolver& resolver) = 0;

    // The component of type `component` on a new object made from the template at `path`, aimed
    // at that type. No template at `path` is an InvalidOperationException whose message is the path
    // followed by " not found".
    virtual std::shared_ptr<void> InstantiateComponentInNewPrefabResource(std::string_view path,
                                                                          engine::TypeKey component,
                                                                          engine::di::IObjectResolver& resolver) = 0;
};

} // namespace foundation

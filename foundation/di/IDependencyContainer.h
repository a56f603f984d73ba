#pragma once

#include "engine/di/Deps.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/types/TypeKey.h"
#include "foundation/di/Parameter.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace engine {
class SceneObject;
}

namespace foundation {

// The one way subsystems reach the container of their scope: resolve services, make objects with
// extra constructor arguments, inject objects the container did not make, instantiate templates.
// The typed forms only forward to the type-erased virtual members. Main thread only.
class IDependencyContainer {
public:
    virtual ~IDependencyContainer() = default;

    // False, and `out` emptied, when nothing is registered for T.
    template <class T>
    bool TryResolve(std::shared_ptr<T>& out) {
        std::shared_ptr<void> found;
        const bool resolved = TryResolve(engine::TypeKey::Of<T>(), found);
        out = std::static_pointer_cast<T>(std::move(found));
        return resolved;
    }
    virtual bool TryResolve(engine::TypeKey type, std::shared_ptr<void>& out) = 0;

    // An unregistered type fails with the container's InvalidOperationException.
    virtual std::shared_ptr<void> Resolve(engine::TypeKey type) = 0;
    template <class T>
    std::shared_ptr<T> Resolve() {
        return std::static_pointer_cast<T>(Resolve(engine::TypeKey::Of<T>()));
    }

    // A new object of `type`, which need not be registered but must be injectable by key. Each
    // constructor parameter takes the first extra argument that fits it, else is resolved.
    virtual std::shared_ptr<void> Instantiate(engine::TypeKey type, std::vector<Parameter> extraArgs = {}) = 0;
    // T becomes injectable by key on first use, so its injector is made once.
    template <class T>
    std::shared_ptr<T> Instantiate(std::vector<Parameter> extraArgs = {}) {
        auto& injectables = engine::di::InjectableRegistry::Global();
        if (injectables.Find(engine::TypeKey::Of<T>()) == nullptr) injectables.Add<T>();
        return std::static_pointer_cast<T>(Instantiate(engine::TypeKey::Of<T>(), std::move(extraArgs)));
    }

    // Calls the inject method (InjectDependencies + Construct) of an object the container did not
    // make: that of its dynamic type when that type is injectable by key, else T's own; nothing
    // when neither has one.
    template <class T>
    void Inject(T& object) {
        if constexpr (std::is_polymorphic_v<T>) {
            const auto dynamicType = engine::TypeKey::OfInstance(object);
            if (dynamicType != engine::TypeKey::Of<T>() &&
                engine::di::InjectableRegistry::Global().Find(dynamicType) != nullptr) {
                Inject(dynamicType, dynamic_cast<void*>(&object));
                return;
            }
        }
        if constexpr (engine::di::HasInjectDependencies<T> && !std::is_abstract_v<T>) {
            auto& injectables = engine::di::InjectableRegistry::Global();
            if (injectables.Find(engine::TypeKey::Of<T>()) == nullptr) injectables.Add<T>();
            Inject(engine::TypeKey::Of<T>(), &object);
        }
    }
    template <class T>
    void Inject(const std::shared_ptr<T>& object) {
        if (object != nullptr) Inject(*object);
    }
    // `object` points at an object of exactly `type`, which is injectable by key.
    virtual void Inject(engine::TypeKey type, void* object) = 0;

    // A clone of the template with every component injected. Scene objects come from the scene
    // layer, through the IPrefabInstantiator registered in the container; without one this is an
    // InvalidOperationException.
    virtual engine::SceneObject* InstantiatePrefab(engine::SceneObject& prefab) = 0;
};

} // namespace foundation

#pragma once

#include "engine/di/InjectableRegistry.h"
#include "engine/di/Injector.h"
#include "engine/di/Parameter.h"
#include "engine/types/TypeKey.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::di {

class ContainerBuilder;
class LifetimeScope;

// Resolves services from one lifetime scope. Implemented by LifetimeScope; a class that lists
// IObjectResolver among its dependencies receives a handle on its scope that does not keep the
// scope alive (using it after the scope is gone throws ObjectDisposedException).
//
// Main thread only. Resolution is re-entrant: a factory or constructor may resolve further.
class IObjectResolver {
public:
    virtual ~IObjectResolver() = default;

    // --- by runtime type; every pointer is aimed at the requested type -------------------------
    // The last registration of `type` in this scope, else in the nearest parent that has one.
    // Throws InvalidOperationException naming the type (and what needed it) when there is none,
    // and on a dependency cycle, with the chain.
    virtual std::shared_ptr<void> Resolve(TypeKey type) = 0;
    // The scope-local collection of `type`: the objects registered under it in this scope, in
    // registration order, then those registered under it in the parent scopes (nearest first)
    // whose lifetime is not Singleton, made for this scope. Parents' Singletons are not in it.
    virtual std::vector<std::shared_ptr<void>> ResolveAll(TypeKey type) = 0;
    // False, and `out` emptied, when nothing is registered for `type`; a missing dependency of
    // what is registered still throws.
    virtual bool TryResolve(TypeKey type, std::shared_ptr<void>& out) = 0;
    // A new object of `type`, which need not be registered but must be injectable by key (see
    // InjectableRegistry). Each constructor parameter takes the first loose argument that fits
    // it, else is resolved from this scope; then the injection method is called the same way.
    virtual std::shared_ptr<void> Instantiate(TypeKey type, std::vector<Parameter> parameters = {}) = 0;
    // Calls the injection method of an existing object of exactly `type` (injectable by key).
    virtual void Inject(TypeKey type, void* object) = 0;

    // The parent scope; null for a root scope.
    virtual std::shared_ptr<LifetimeScope> Parent() const = 0;
    // A child scope configured by `configure`, built at once (build callbacks and starts run).
    virtual std::shared_ptr<LifetimeScope> CreateChild(std::function<void(ContainerBuilder&)> configure = {}) = 0;
    // Ends the scope: its children first, then its own disposables. Idempotent.
    virtual void Dispose() = 0;

    // --- typed forms ----------------------------------------------------------------------------
    template <class T>
    std::shared_ptr<T> Resolve() {
        return std::static_pointer_cast<T>(Resolve(TypeKey::Of<T>()));
    }

    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        std::vector<std::shared_ptr<T>> result;
        for (auto& object : ResolveAll(TypeKey::Of<T>())) result.push_back(std::static_pointer_cast<T>(std::move(object)));
        return result;
    }

    template <class T>
    bool TryResolve(std::shared_ptr<T>& out) {
        std::shared_ptr<void> found;
        const bool resolved = TryResolve(TypeKey::Of<T>(), found);
        out = std::static_pointer_cast<T>(std::move(found));
        return resolved;
    }

    // Built from T's own Dependencies: T need not be injectable by key.
    template <class T>
    std::shared_ptr<T> Instantiate(std::vector<Parameter> parameters = {}) {
        return std::static_pointer_cast<T>(
            InstantiateWith(TypeKey::Of<T>(), &Injector<T>::CreateErased, &AsDisposable<T>, std::move(parameters)));
    }

    // Injects by the object's dynamic type when that type is injectable by key (a component seen
    // through its base class), else by T's own InjectDependencies; nothing when neither has any.
    template <class T>
    void Inject(T& object) {
        if constexpr (std::is_polymorphic_v<T>) {
            const TypeKey dynamicType = TypeKey::OfInstance(object);
            if (dynamicType != TypeKey::Of<T>() && InjectableRegistry::Global().Find(dynamicType) != nullptr) {
                Inject(dynamicType, dynamic_cast<void*>(&object));
                return;
            }
        }
        if constexpr (HasInjectDependencies<T>) {
            InjectWith(TypeKey::Of<T>(), &object, &Injector<T>::InjectErased);
        }
    }

    template <class T>
    void Inject(const std::shared_ptr<T>& object) {
        if (object != nullptr) Inject(*object);
    }

protected:
    // The work behind the typed Instantiate and Inject, with T's thunks.
    virtual std::shared_ptr<void> InstantiateWith(TypeKey type, CreateFunction create, DisposableCast asDisposable,
                                                  std::vector<Parameter> parameters) = 0;
    virtual void InjectWith(TypeKey type, void* object, InjectFunction inject) = 0;
};

} // namespace engine::di

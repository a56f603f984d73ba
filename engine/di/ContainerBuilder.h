#pragma once

#include "engine/core/Exceptions.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/di/Injector.h"
#include "engine/di/Lifetime.h"
#include "engine/di/Registration.h"
#include "engine/types/TypeKey.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::di {

class IObjectResolver;
class LifetimeScope;

// Collects registrations and build callbacks, then builds a root scope (Build) or, through
// IObjectResolver::CreateChild, a child scope. One builder builds once.
class ContainerBuilder {
public:
    ContainerBuilder() = default;
    ContainerBuilder(const ContainerBuilder&) = delete;
    ContainerBuilder& operator=(const ContainerBuilder&) = delete;
    ~ContainerBuilder();

    // T made from its Dependencies (and injected through its InjectDependencies).
    template <class T>
    RegistrationOf<T>& Register(Lifetime lifetime) {
        static_assert(std::is_class_v<T> && !std::is_abstract_v<T>, "Register<T>: T must be a concrete class");
        InjectableRegistry::Global().Add<T>();
        auto& registration = Add(std::unique_ptr<RegistrationOf<T>>(new RegistrationOf<T>(lifetime)));
        registration.create_ = &Injector<T>::CreateErased;
        registration.asDisposable_ = &AsDisposable<T>;
        return registration;
    }

    // T made by `factory`, called at resolution time (never at registration or build), with the
    // resolving scope or with nothing: `std::shared_ptr<T>(IObjectResolver&)` or
    // `std::shared_ptr<T>()`. Whatever the factory computes is thus computed on first use.
    template <class T, class F>
    RegistrationOf<T>& Register(F factory, Lifetime lifetime) {
        auto& registration = Add(std::unique_ptr<RegistrationOf<T>>(new RegistrationOf<T>(lifetime)));
        if constexpr (std::is_invocable_v<F&, IObjectResolver&>) {
            static_assert(std::is_convertible_v<std::invoke_result_t<F&, IObjectResolver&>, std::shared_ptr<T>>,
                          "Register<T>(factory): the factory must return std::shared_ptr<T>");
            registration.create_ = [factory = std::move(factory)](ResolveContext& context) mutable {
                std::shared_ptr<T> made = factory(context.Resolver());
                return std::shared_ptr<void>(std::move(made));
            };
        } else {
            static_assert(std::is_invocable_v<F&>,
                          "Register<T>(factory): the factory takes IObjectResolver& or nothing");
            static_assert(std::is_convertible_v<std::invoke_result_t<F&>, std::shared_ptr<T>>,
                          "Register<T>(factory): the factory must return std::shared_ptr<T>");
            registration.create_ = [factory = std::move(factory)](ResolveContext&) mutable {
                std::shared_ptr<T> made = factory();
                return std::shared_ptr<void>(std::move(made));
            };
        }
        registration.asDisposable_ = &AsDisposable<T>;
        return registration;
    }

    // A ready object: Singleton, bound like any registration, never disposed by the container.
    template <class T>
    RegistrationOf<T>& RegisterInstance(std::shared_ptr<T> instance) {
        if (instance == nullptr) throw ArgumentNullException("instance");
        auto& registration = Add(std::unique_ptr<RegistrationOf<T>>(new RegistrationOf<T>(Lifetime::Singleton)));
        registration.instance_ = std::shared_ptr<void>(std::const_pointer_cast<std::remove_const_t<T>>(instance));
        return registration;
    }

    // A type known by key only (types found in the TypeRegistry): made through its
    // InjectableRegistry entry, or else through its TypeRegistry factory (no injection). Throws
    // InvalidOperationException when it has neither.
    Registration& Register(TypeKey implementation, Lifetime lifetime);

    // Runs right after the scope is built, before its entry points start, in registration order.
    void RegisterBuildCallback(std::function<void(IObjectResolver&)> callback);

    // The root scope. Throws InvalidOperationException on a second call.
    std::shared_ptr<LifetimeScope> Build();

private:
    friend class LifetimeScope;

    template <class R>
    R& Add(std::unique_ptr<R> registration) {
        ThrowIfBuilt();
        R& added = *registration;
        registrations_.push_back(std::move(registration));
        return added;
    }
    void ThrowIfBuilt() const;

    std::vector<std::unique_ptr<Registration>> registrations_;
    std::vector<std::function<void(IObjectResolver&)>> buildCallbacks_;
    bool built_ = false;
};

} // namespace engine::di

#pragma once

#include "engine/di/Injector.h"
#include "engine/di/Lifetime.h"
#include "engine/di/ResolveContext.h"
#include "engine/types/TypeInfo.h"
#include "engine/types/TypeKey.h"
#include "engine/types/TypeRegistry.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine::di {

// One registration in a ContainerBuilder: how the objects of one implementation type are made,
// their lifetime, and the service types they are bound under. Configure it before Build; a
// registration bound under nothing is bound as itself.
class Registration {
public:
    // One service type and how to aim an implementation pointer at it: the upcasts from the
    // implementation, one per base or interface link, worked out when the binding is made
    // (none when the service is the implementation).
    struct Binding {
        TypeKey service;
        std::vector<UpcastFunction> path;
    };

    virtual ~Registration() = default;
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

    TypeKey ImplementationType() const noexcept { return implementation_; }
    Lifetime GetLifetime() const noexcept { return lifetime_; }
    // True for a ready instance handed in: it is shared, never made and never disposed.
    bool IsInstance() const noexcept { return instance_ != nullptr; }
    const std::vector<Binding>& Bindings() const noexcept { return bindings_; }

    // Under a chosen base or interface; checked through the TypeRegistry, so that an unrelated
    // type throws InvalidOperationException. The typed registration checks at compile time.
    // Changing a registration after its scope is built throws InvalidOperationException.
    Registration& As(TypeKey service);
    template <class I>
    Registration& As() {
        return As(TypeKey::Of<I>());
    }
    Registration& AsSelf();
    // Under every interface the TypeRegistry knows for the implementation, its own and inherited
    // ones, not the class itself. Throws InvalidOperationException for a type the registry
    // does not know, rather than binding it under nothing.
    Registration& AsImplementedInterfaces();
    Registration& AsImplementedInterfacesAndSelf();

protected:
    friend class ContainerBuilder;
    friend class LifetimeScope;

    Registration(TypeKey implementation, Lifetime lifetime) : implementation_(implementation), lifetime_(lifetime) {}

    void ThrowIfSealed() const;
    void Bind(TypeKey service, std::vector<UpcastFunction> path);
    // Aims a pointer to the implementation at the binding's service type.
    static std::shared_ptr<void> Aim(std::shared_ptr<void> object, const Binding& binding);

    TypeKey implementation_;
    Lifetime lifetime_;
    std::function<std::shared_ptr<void>(ResolveContext&)> create_;
    std::shared_ptr<void> instance_;
    DisposableCast asDisposable_ = nullptr;
    std::vector<Binding> bindings_;
    bool bindingChosen_ = false;
    bool sealed_ = false; // its scope is built: bindings are fixed
};

// The registration as returned by ContainerBuilder::Register<T>: binding it under a type T does
// not derive from is a compile error.
template <class T>
class RegistrationOf : public Registration {
public:
    template <class I>
    RegistrationOf& As() {
        static_assert(std::is_base_of_v<I, T>, "As<I>(): the registered type does not derive from I");
        if constexpr (std::is_same_v<I, T>) {
            Bind(TypeKey::Of<I>(), {});
        } else {
            Bind(TypeKey::Of<I>(), {&engine::detail::UpcastTo<T, I>});
        }
        return *this;
    }
    RegistrationOf& As(TypeKey service) {
        Registration::As(service);
        return *this;
    }
    RegistrationOf& AsSelf() {
        Registration::AsSelf();
        return *this;
    }
    RegistrationOf& AsImplementedInterfaces() {
        Registration::AsImplementedInterfaces();
        return *this;
    }
    RegistrationOf& AsImplementedInterfacesAndSelf() {
        Registration::AsImplementedInterfacesAndSelf();
        return *this;
    }

private:
    friend class ContainerBuilder;
    RegistrationOf(Lifetime lifetime) : Registration(TypeKey::Of<T>(), lifetime) {}
};

} // namespace engine::di

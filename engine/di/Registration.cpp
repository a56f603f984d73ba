/*
 * Records the services a registration answers to and the pointer adjustments each one needs. As
 * finds the chain of upcasts once, when the binding is made, and Bind stores it; Aim replays it on
 * each resolve without asking the type registry again. Changes are possible until the scope seals
 * the registration.
 */
#include "engine/di/Registration.h"

#include "engine/core/Exceptions.h"

#include <algorithm>

namespace engine::di {

namespace {
// The upcasts that lead from `from` to `to` along the registry's links, first fitting link first,
// as TypeRegistry::Upcast walks them.
bool FindPath(const TypeRegistry& registry, TypeKey from, TypeKey to, std::vector<UpcastFunction>& path) {
    if (from == to) return true;
    const TypeInfo* info = registry.Find(from);
    if (info == nullptr) return false;
    // The assignability test ensures that a chosen link leads on to `to`, so the search needs no
    // way back. For D deriving from B, which implements I, the path is D to B, then B to I.
    for (const auto& link : info->Links()) {
        if (registry.IsAssignableTo(link.type, to)) {
            path.push_back(link.upcast);
            return FindPath(registry, link.type, to, path);
        }
    }
    return false;
}
} // namespace

void Registration::ThrowIfSealed() const {
    if (sealed_) {
        throw InvalidOperationException("The registration of " + implementation_.Name() +
                                        " cannot change after its scope is built.");
    }
}

void Registration::Bind(TypeKey service, std::vector<UpcastFunction> path) {
    ThrowIfSealed();
    bindingChosen_ = true;
    // Binding a service twice keeps the first entry, so the registration appears once in that
    // service's collection.
    const bool bound = std::any_of(bindings_.begin(), bindings_.end(),
                                   [&](const Binding& binding) { return binding.service == service; });
    if (!bound) bindings_.push_back(Binding{service, std::move(path)});
}

Registration& Registration::As(TypeKey service) {
    std::vector<UpcastFunction> path;
    if (service.IsEmpty() || !FindPath(TypeRegistry::Global(), implementation_, service, path)) {
        throw InvalidOperationException(implementation_.Name() + " cannot be bound as " + service.Name() +
                                        ": the type registry knows no such base or interface of it.");
    }
    Bind(service, std::move(path));
    return *this;
}

Registration& Registration::AsSelf() {
    Bind(implementation_, {});
    return *this;
}

Registration& Registration::AsImplementedInterfaces() {
    ThrowIfSealed();
    const auto& registry = TypeRegistry::Global();
    if (registry.Find(implementation_) == nullptr) {
        throw InvalidOperationException(implementation_.Name() +
                                        " is not in the type registry, so its interfaces are unknown.");
    }
    // Set here too, because a type without interfaces never reaches Bind; the choice still counts
    // as made, and the scope adds no AsSelf.
    bindingChosen_ = true;
    for (const TypeKey& service : registry.AllInterfaces(implementation_)) As(service);
    return *this;
}

Registration& Registration::AsImplementedInterfacesAndSelf() {
    AsImplementedInterfaces();
    return AsSelf();
}

std::shared_ptr<void> Registration::Aim(std::shared_ptr<void> object, const Binding& binding) {
    if (object == nullptr) return object;
    // Order matters: each upcast expects the pointer the previous one returned. AsSelf stores an
    // empty path, which leaves the pointer as it is.
    for (const UpcastFunction upcast : binding.path) object = upcast(object);
    return object;
}

} // namespace engine::di

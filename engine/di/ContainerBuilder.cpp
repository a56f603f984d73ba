/*
 * Handles the parts of container setup that need no template: registering a type by its key,
 * collecting callbacks and starting the build. A registration by key gets its create function from
 * one of two registries and then joins the same list as the typed ones.
 */
#include "engine/di/ContainerBuilder.h"

#include "engine/di/LifetimeScope.h"
#include "engine/types/TypeRegistry.h"

namespace engine::di {

ContainerBuilder::~ContainerBuilder() = default;

void ContainerBuilder::ThrowIfBuilt() const {
    if (built_) throw InvalidOperationException("This container builder has already been built.");
}

Registration& ContainerBuilder::Register(TypeKey implementation, Lifetime lifetime) {
    if (implementation.IsEmpty()) throw ArgumentException("An implementation type is needed.", "implementation");
    auto registration = std::unique_ptr<Registration>(new Registration(implementation, lifetime));
    // The injectable entry is preferred because its create function resolves dependencies from the
    // context, which the plain factory ignores.
    if (const InjectableType* injectable = InjectableRegistry::Global().Find(implementation)) {
        registration->create_ = injectable->create;
        registration->asDisposable_ = injectable->asDisposable;
    } else if (const TypeInfo* info = TypeRegistry::Global().Find(implementation); info != nullptr && info->HasFactory()) {
        // A copy: the registry may be reset while the scope lives (tests).
        registration->create_ = [factory = info->Factory()](ResolveContext&) { return factory(); };
    } else {
        throw InvalidOperationException("Cannot register " + implementation.Name() +
                                        ": it is not injectable (engine::di::Injectable) and has no factory in the "
                                        "type registry.");
    }
    // Add comes last, so a rejected type leaves the builder unchanged. The check for an already
    // built builder is made there too, after the type errors.
    return Add(std::move(registration));
}

void ContainerBuilder::RegisterBuildCallback(std::function<void(IObjectResolver&)> callback) {
    ThrowIfBuilt();
    if (!callback) throw ArgumentNullException("callback");
    buildCallbacks_.push_back(std::move(callback));
}

std::shared_ptr<LifetimeScope> ContainerBuilder::Build() {
    // The null parent makes this a root scope.
    return LifetimeScope::Build(nullptr, *this);
}

} // namespace engine::di

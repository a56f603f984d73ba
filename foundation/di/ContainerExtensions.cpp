/*
 * Holds the non-template part of the registration helpers. The header's templates call
 * LoadResourceText and GetPrefabInstantiator from inside their factories, so an absent asset or
 * instantiator fails when the registration is resolved, not when it is made.
 */
#include "foundation/di/ContainerExtensions.h"

namespace foundation::ContainerExtensions {

// The resolved object is discarded, so it lives on only where its lifetime makes the container
// keep it.
void AutoResolve(engine::di::ContainerBuilder& builder, engine::TypeKey type) {
    builder.RegisterBuildCallback([type](engine::di::IObjectResolver& resolver) { resolver.Resolve(type); });
}

std::shared_ptr<void> Instantiate(engine::di::IObjectResolver& resolver, engine::TypeKey type,
                                  const std::vector<Parameter>& parameters) {
    // The conversion keeps the parameters' order, which matters because the first fitting one is
    // taken.
    return resolver.Instantiate(type, std::vector<engine::di::Parameter>(parameters.begin(), parameters.end()));
}

std::string LoadResourceText(std::string_view path) {
    auto text = engine::Resources::LoadText(path);
    if (!text) throw engine::InvalidOperationException(std::string(path) + " not found");
    return std::move(*text);
}

// The operation text is used only in the exception message.
std::shared_ptr<IPrefabInstantiator> GetPrefabInstantiator(engine::di::IObjectResolver& resolver,
                                                           std::string_view operation) {
    std::shared_ptr<IPrefabInstantiator> instantiator;
    if (!resolver.TryResolve(instantiator)) {
        throw engine::InvalidOperationException(std::string(operation) +
                                                " needs scene objects, and no IPrefabInstantiator is registered.");
    }
    return instantiator;
}

engine::SceneObject* InstantiatePrefab(engine::di::IObjectResolver& resolver, engine::SceneObject& prefab) {
    return GetPrefabInstantiator(resolver, "InstantiatePrefab")->InstantiatePrefab(prefab, resolver);
}

} // namespace foundation::ContainerExtensions

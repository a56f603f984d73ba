#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/IObjectResolver.h"
#include "engine/di/Lifetime.h"
#include "engine/di/Registration.h"
#include "engine/json/JsonRead.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/types/TypeKey.h"
#include "foundation/di/IPrefabInstantiator.h"
#include "foundation/di/Parameter.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {
class SceneObject;
}

// Registration helpers every installer uses.
namespace foundation::ContainerExtensions {

// Binds the registration under every interface its class implements (as the type registry knows
// them) and under the class itself.
inline engine::di::Registration& AsInterfacesAndSelf(engine::di::Registration& registration) {
    return registration.AsImplementedInterfacesAndSelf();
}
template <class T>
engine::di::RegistrationOf<T>& AsInterfacesAndSelf(engine::di::RegistrationOf<T>& registration) {
    return registration.AsImplementedInterfacesAndSelf();
}

// Resolves `type` once, right after the container is built, so that the object exists from the
// start although nothing depends on it.
void AutoResolve(engine::di::ContainerBuilder& builder, engine::TypeKey type);
template <class T>
void AutoResolve(engine::di::ContainerBuilder& builder) {
    AutoResolve(builder, engine::TypeKey::Of<T>());
}

// A new object of a type that need not be registered (injectable by key): each constructor
// parameter takes the first parameter that fits it, else is resolved from `resolver`; then its
// inject method is called.
std::shared_ptr<void> Instantiate(engine::di::IObjectResolver& resolver, engine::TypeKey type,
                                  const std::vector<Parameter>& parameters);
// The same through T's own dependency list.
template <class T>
std::shared_ptr<T> Instantiate(engine::di::IObjectResolver& resolver, const std::vector<Parameter>& parameters) {
    return resolver.Instantiate<T>(std::vector<engine::di::Parameter>(parameters.begin(), parameters.end()));
}

// The packed-resources text at `path`; absent is an InvalidOperationException whose message is
// the path followed by " not found".
std::string LoadResourceText(std::string_view path);

// Registers T, a data asset read from the packed resources at `path` as JSON (through T's
// described fields), with the given lifetime. The asset is read when the registration is
// resolved (each resolution of a Transient one reads a new copy), never at registration, so an
// absent path fails at the first resolution with "<path> not found".
template <class T>
engine::di::RegistrationOf<T>& RegisterResource(engine::di::ContainerBuilder& builder, std::string path,
                                                engine::di::Lifetime lifetime) {
    return builder.Register<T>(
        [path = std::move(path)] {
            auto asset = std::make_shared<T>();
            engine::json::Read(engine::json::Parse(LoadResourceText(path)), *asset);
            return asset;
        },
        lifetime);
}

// The IPrefabInstantiator registered in `resolver`; none is an InvalidOperationException naming
// what needed it.
std::shared_ptr<IPrefabInstantiator> GetPrefabInstantiator(engine::di::IObjectResolver& resolver,
                                                           std::string_view operation);

// Registers the component T of a new scene object made from the template at `path` and
// injected, when the registration is first resolved. Making scene objects is the scene layer's
// (IPrefabInstantiator); it reports an absent template as "<path> not found". With `parent` the
// new object is placed under it (keeping its local placement); a parent destroyed by then is an
// InvalidOperationException.
template <class T>
engine::di::RegistrationOf<T>& RegisterComponentInNewPrefabResource(engine::di::ContainerBuilder& builder,
                                                                    std::string path,
                                                                    engine::di::Lifetime lifetime,
                                                                    engine::Transform* parent = nullptr) {
    return builder.Register<T>(
        [path = std::move(path), under = engine::Ref<engine::Transform>(parent),
         hasParent = parent != nullptr](engine::di::IObjectResolver& resolver) {
            if (hasParent && !under) throw engine::InvalidOperationException(path + ": the parent has been destroyed.");
            auto instantiator = GetPrefabInstantiator(resolver, "RegisterComponentInNewPrefabResource");
            auto component = std::static_pointer_cast<T>(
                instantiator->InstantiateComponentInNewPrefabResource(path, engine::TypeKey::Of<T>(), resolver));
            if constexpr (std::is_base_of_v<engine::Component, T>) {
                if (hasParent) component->GetTransform()->SetParent(under.TryGet(), false);
            }
            return component;
        },
        lifetime);
}

// A clone of the template with every component injected from `resolver`.
engine::SceneObject* InstantiatePrefab(engine::di::IObjectResolver& resolver, engine::SceneObject& prefab);

} // namespace foundation::ContainerExtensions

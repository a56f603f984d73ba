#pragma once

#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/IObjectResolver.h"
#include "engine/di/Lifetime.h"
#include "engine/di/Registration.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

// Registrations of components that live on scene objects of their own.
namespace foundation::NewObjectRegistration {

namespace detail {
inline void RequireSceneManager(const std::string& name) {
    if (engine::SceneManager::Current() == nullptr) {
        throw engine::InvalidOperationException(name + " lives on a scene object, and there is no scene manager.");
    }
}
template <class T>
std::shared_ptr<T> AddToNewObject(const std::string& name, engine::SceneObject* parent) {
    engine::SceneObject* object = engine::SceneObject::Create(name, parent);
    auto component = std::make_shared<T>();
    object->AddComponent(component);
    return component;
}
} // namespace detail

// Registers the component T on a new scene object named `name`, made at first resolution under
// `parent` (a root object of the active scene when null). The scene tree owns the object; the
// container's reference keeps the C++ object, whose Refs read false once the scene destroys it.
// Resolving without a scene manager, or after `parent` was destroyed, is an
// InvalidOperationException.
template <class T>
    requires std::is_base_of_v<engine::Component, T>
engine::di::RegistrationOf<T>& Register(engine::di::ContainerBuilder& builder, engine::Transform* parent,
                                        std::string name, engine::di::Lifetime lifetime) {
    const bool hasParent = parent != nullptr;
    return builder.Register<T>(
        [parentRef = engine::Ref<engine::Transform>(parent), hasParent, name = std::move(name)] {
            detail::RequireSceneManager(name);
            if (hasParent && !parentRef) {
                throw engine::InvalidOperationException(name + ": the parent transform has been destroyed.");
            }
            return detail::AddToNewObject<T>(name, hasParent ? parentRef->GetSceneObject() : nullptr);
        },
        lifetime);
}

// Registers the component T on a new root object named `name` that outlives scene loads, as the
// objects of the project-wide container must when their installer is given no parent.
template <class T>
    requires std::is_base_of_v<engine::Component, T>
engine::di::RegistrationOf<T>& RegisterAcrossScenes(engine::di::ContainerBuilder& builder, std::string name,
                                                    engine::di::Lifetime lifetime) {
    return builder.Register<T>(
        [name = std::move(name)] {
            detail::RequireSceneManager(name);
            auto component = detail::AddToNewObject<T>(name, nullptr);
            engine::Object::DontDestroyOnLoad(component->GetSceneObject());
            return component;
        },
        lifetime);
}

// Resolves T right after the container is built, so its object exists from the start. A
// container built without a scene layer (no scene manager: container-only tests and tools) has
// nowhere to put scene objects, so the object is not made and the engine log says so.
template <class T>
void AutoResolve(engine::di::ContainerBuilder& builder, const std::function<void(engine::di::IObjectResolver&, T&)>& then = {}) {
    builder.RegisterBuildCallback([then](engine::di::IObjectResolver& resolver) {
        if (engine::SceneManager::Current() == nullptr) {
            engine::Log::Warning(engine::TypeKey::Of<T>().Name() +
                                 " was not created: there is no scene manager to hold its scene object.");
            return;
        }
        auto component = resolver.Resolve<T>();
        if (then) then(resolver, *component);
    });
}

} // namespace foundation::NewObjectRegistration

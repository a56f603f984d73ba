#pragma once

#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/IObjectResolver.h"
#include "engine/di/Lifetime.h"
#include "engine/di/LifetimeScope.h"
#include "engine/di/Registration.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/types/TypeKey.h"

#include <memory>
#include <string>
#include <utility>

namespace foundation {

// The base of every scene's scope: a component of the scene's document whose container is a
// child of the project scope, built when the scene activates (Awake) and disposed with the
// scene (OnDestroy). A scene scope derives from it and adds the scene's registrations in
// Configure. It is also the anchor through which code the container did not build finds the
// container of the loaded scene (DIExtensions::GetCurrentContainer). Main thread only.
class SceneScope : public engine::Component {
public:
    SceneScope() = default;
    ~SceneScope() override;

    // The scope scene scopes are built under: the project scope, once it is built (the runner,
    // the test kit's BuildProject). Held weakly; null until set or once it is gone.
    static void SetProjectScope(const std::shared_ptr<engine::di::LifetimeScope>& project);
    static std::shared_ptr<engine::di::LifetimeScope> ProjectScope();
    static void ResetProjectScope();

    // A new root object of the active scene carrying an S built under `parent`, for scenes that
    // have no document (tests, tools). The object is destroyed with its scene.
    template <class S = SceneScope, class... Args>
    static engine::Ref<S> Load(const std::shared_ptr<engine::di::LifetimeScope>& parent, Args&&... args) {
        if (parent == nullptr) throw engine::ArgumentNullException("parent");
        auto* object = NewInactiveObject();
        auto* scope = object->template AddComponent<S>(std::forward<Args>(args)...);
        static_cast<SceneScope*>(scope)->parent_ = parent;
        Activate(*object);
        return engine::Ref<S>(scope);
    }

    // The scene's container; null before the scene activated and once it is gone.
    const std::shared_ptr<engine::di::LifetimeScope>& Container() const noexcept { return container_; }
    bool IsLoaded() const noexcept { return container_ != nullptr; }

    // Disposes the scene's container ahead of the scene (what its destruction does too).
    void Unload();

    // The first loaded scene scope among the active objects of the loaded scenes; null when none.
    static engine::Ref<SceneScope> FindLoaded();

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void Configure(engine::di::ContainerBuilder& builder);

    // Registers, as a singleton, the component of type T found in this scope's scene (inactive
    // objects included), injected from the scope when first resolved. None there fails that
    // resolution with an InvalidOperationException naming the type and the scene.
    template <class T>
    engine::di::RegistrationOf<T>& RegisterComponentInHierarchy(engine::di::ContainerBuilder& builder) {
        return builder.Register<T>(
            [this](engine::di::IObjectResolver& resolver) {
                T* found = dynamic_cast<T*>(FindInScene(engine::TypeKey::Of<T>(), [](engine::Component* candidate) {
                    return dynamic_cast<T*>(candidate) != nullptr;
                }));
                resolver.Inject(*found);
                return std::shared_ptr<T>(found->shared_from_this(), found);
            },
            engine::di::Lifetime::Singleton);
    }

private:
    static engine::SceneObject* NewInactiveObject();
    static void Activate(engine::SceneObject& object);
    engine::Component* FindInScene(engine::TypeKey type, bool (*fits)(engine::Component*)) const;

    std::shared_ptr<engine::di::LifetimeScope> parent_;
    std::shared_ptr<engine::di::LifetimeScope> container_;

    BOOST_DESCRIBE_CLASS(SceneScope, (engine::Component), (), (), ())
};

} // namespace foundation

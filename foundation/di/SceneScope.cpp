/*
 * Ties a child container to the life of a scene component. Awake takes the parent handed over by
 * Load, or else the project scope, and builds the container with the registrations from Configure.
 * Unload, OnDestroy and the destructor each dispose it, whichever comes first. A non-null
 * `container_` is what marks the scope as loaded, and the scene lookup relies on it.
 */
#include "foundation/di/SceneScope.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"

namespace foundation {

namespace {
std::weak_ptr<engine::di::LifetimeScope>& Project() {
    // Weak, so this static does not keep the project scope alive after its owner lets go.
    static std::weak_ptr<engine::di::LifetimeScope> project;
    return project;
}
} // namespace

void SceneScope::SetProjectScope(const std::shared_ptr<engine::di::LifetimeScope>& project) {
    Project() = project;
}

std::shared_ptr<engine::di::LifetimeScope> SceneScope::ProjectScope() {
    return Project().lock();
}

void SceneScope::ResetProjectScope() {
    Project().reset();
}

SceneScope::~SceneScope() {
    // Covers a scope destroyed without OnDestroy. After an earlier Unload the field is null and
    // nothing is disposed twice.
    if (container_ != nullptr) std::exchange(container_, nullptr)->Dispose();
}

void SceneScope::Configure(engine::di::ContainerBuilder&) {}

void SceneScope::Awake() {
    // Taken out of the field, so the scope does not hold on to the parent handle once Awake is
    // done.
    auto parent = std::exchange(parent_, nullptr);
    if (parent == nullptr) parent = ProjectScope();
    if (parent == nullptr) {
        throw engine::InvalidOperationException("No project scope is built, so the scene scope on '" + Name() +
                                                "' has no parent.");
    }
    try {
        container_ = parent->CreateChild([this](engine::di::ContainerBuilder& builder) {
            // What the scene's build callbacks start (a presenter attached to a view of the scene)
            // finds the scene's container through this scope: it is the current one from the
            // first build callback on, not only once the build has returned.
            builder.RegisterBuildCallback([this](engine::di::IObjectResolver& resolver) {
                // Registered ahead of Configure, so it precedes the callbacks the derived scope
                // adds.
                if (auto* scope = dynamic_cast<engine::di::LifetimeScope*>(&resolver)) container_ = scope->shared_from_this();
            });
            Configure(builder);
        });
    } catch (...) {
        // The build callback may have set the field before a later one threw; left in place, it
        // would make a failed scope count as loaded.
        container_ = nullptr;
        throw;
    }
}

void SceneScope::OnDestroy() {
    Unload();
}

void SceneScope::Unload() {
    // The field is emptied before Dispose runs, so code called during disposal sees the scope as
    // unloaded, and a nested Unload does nothing.
    if (container_ != nullptr) std::exchange(container_, nullptr)->Dispose();
}

engine::Ref<SceneScope> SceneScope::FindLoaded() {
    for (SceneScope* scope : FindObjectsOfType<SceneScope>()) {
        // Skips scopes that have not built a container yet or have already disposed it.
        if (scope->IsLoaded()) return engine::Ref<SceneScope>(scope);
    }
    return nullptr;
}

engine::SceneObject* SceneScope::NewInactiveObject() {
    auto* object = engine::SceneObject::Create("SceneScope");
    // Inactive while the parent is handed over, so Awake builds under it.
    object->SetActive(false);
    return object;
}

void SceneScope::Activate(engine::SceneObject& object) {
    object.SetActive(true);
}

// Searches this scope's own scene, root by root, and returns the first component `fits` accepts.
// `type` serves only for the error message. It never returns null, which lets
// RegisterComponentInHierarchy dereference the result unchecked.
engine::Component* SceneScope::FindInScene(engine::TypeKey type, bool (*fits)(engine::Component*)) const {
    engine::Scene* scene = GetSceneObject()->GetScene();
    for (engine::SceneObject* root : scene->GetRootGameObjects()) {
        for (engine::Component* candidate : root->GetComponentsInChildren<engine::Component>(true)) {
            if (fits(candidate)) return candidate;
        }
    }
    throw engine::InvalidOperationException("Component " + type.Name() + " is not in this scene " + scene->Name() +
                                            ".");
}

ENGINE_REGISTER_TYPE(SceneScope, "Corvale.") {
    engine::content::RegisterComponent<SceneScope>(module, names).Base<engine::Component>();
}

} // namespace foundation

/*
 * Holds the destruction steps shared by scene objects and components, and routes the static object
 * functions to a scene manager. Calls about a given object go to that object's own manager, while
 * searches use the current one. FinishDestroy is the final step, and it takes effect once per
 * object.
 */
#include "engine/scene/Object.h"

#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"

namespace engine {

namespace {

// The manager an object belongs to; null for a component never added to an object.
SceneManager* ManagerOf(Object* object) {
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) return &sceneObject->Manager();
    if (auto* component = dynamic_cast<Component*>(object)) {
        return component->GetSceneObject() != nullptr ? &component->GetSceneObject()->Manager() : nullptr;
    }
    return nullptr;
}

} // namespace

Object::~Object() = default;

CancellationToken Object::GetCancellationTokenOnDestroy() {
    // The source is created on first request, so objects nobody watches pay nothing. A request
    // after destruction gets a token that is already cancelled.
    if (!destroySource_) {
        destroySource_ = std::make_unique<CancellationTokenSource>();
        if (destroyed_) destroySource_->Cancel();
    }
    return destroySource_->Token();
}

void Object::FinishDestroy() {
    if (destroyed_) return;
    // Set before anything is notified, so listeners see the object as destroyed and a nested call
    // returns at once.
    destroyed_ = true;
    if (destroySource_) destroySource_->Cancel();
    if (!OnDestroyed.IsEmpty()) {
        // Invokes a copy, so the member is already empty while listeners run.
        const Action<> listeners = OnDestroyed;
        OnDestroyed.Clear();
        try {
            listeners.Invoke();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

void Object::Destroy(Object* object) {
    if (object == nullptr || object->IsDestroyed()) return;
    if (SceneManager* manager = ManagerOf(object)) {
        manager->Destroy(object);
    } else {
        // A component that was never attached has no manager to defer to, so it is finished
        // immediately and no lifecycle hooks run.
        object->FinishDestroy();
    }
}

void Object::DestroyImmediate(Object* object) {
    if (object == nullptr || object->IsDestroyed()) return;
    if (SceneManager* manager = ManagerOf(object)) {
        manager->DestroyImmediate(object);
    } else {
        object->FinishDestroy();
    }
}

void Object::DontDestroyOnLoad(Object* object) {
    if (object == nullptr || object->IsDestroyed()) return;
    if (SceneManager* manager = ManagerOf(object)) manager->DontDestroyOnLoad(object);
}

void Object::VisitComponents(bool includeInactive, const std::function<bool(Component*)>& visit) {
    // Without a current manager visit is not called, so the Find functions return null or an empty
    // list.
    if (SceneManager* manager = SceneManager::Current()) manager->VisitComponents(includeInactive, visit);
}

ENGINE_REGISTER_TYPE(Object, "Engine.") {
    module.Class<Object>(names);
}

} // namespace engine

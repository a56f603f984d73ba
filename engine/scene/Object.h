#pragma once

#include "engine/events/Action.h"
#include "engine/tasks/Cancellation.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class SceneManager;
class SceneObject;

// What scene objects and components have in common: an instance id, a name, a destroyed state,
// and the engine's object functions (Destroy, FindObjectOfType, ...) as statics, so component
// code calls them unqualified.
//
// Objects are owned by the scene tree (a scene its roots, an object its children and components)
// through shared pointers; everyone else holds a Ref, which reads false once the object is
// destroyed. Main thread only.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique among the live objects of one scene manager; 0 for a component not yet added to an
    // object. Increasing in creation order.
    int GetInstanceID() const { return instanceId_; }
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;

    // True once destroyed: from then on every Ref to it reads false.
    bool IsDestroyed() const { return destroyed_; }

    // Cancelled when this object is destroyed (already cancelled if it is). A component's token
    // ends with the component, which is destroyed with its scene object.
    CancellationToken GetCancellationTokenOnDestroy();
    // Raised once when the object is destroyed, after its OnDestroy hooks: listeners bound to an
    // object die with it. Cleared afterwards.
    Action<> OnDestroyed;

    // Destroys the scene object (with its children) or the component at the end of the frame.
    // Null, already destroyed: nothing happens. A Transform cannot be destroyed on its own.
    static void Destroy(Object* object);
    // Destroys at once: OnDisable, OnDestroy, then the object is gone. For tests and tools; game
    // code uses Destroy.
    static void DestroyImmediate(Object* object);
    // Keeps the root scene object (or the component's object) alive across single-mode scene
    // loads by moving it into the DontDestroyOnLoad scene.
    static void DontDestroyOnLoad(Object* object);

    // The first component of type T (a class or an interface) in the loaded scenes: scenes in
    // order, objects depth first, components in order. Inactive objects only with includeInactive.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        VisitComponents(includeInactive, [&found](Component* component) {
            found = dynamic_cast<T*>(component);
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        VisitComponents(includeInactive, [&found](Component* component) {
            if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
            return true;
        });
        return found;
    }
    // Calls visit for each component of the current scene manager's loaded scenes in search order
    // until it returns false.
    static void VisitComponents(bool includeInactive, const std::function<bool(Component*)>& visit);

protected:
    Object() = default;

private:
    friend class SceneManager;
    // Marks the object destroyed, cancels its token and raises OnDestroyed (failures logged).
    void FinishDestroy();

    int instanceId_ = 0;
    bool destroyed_ = false;
    std::unique_ptr<CancellationTokenSource> destroySource_;
};

} // namespace engine

#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace engine::ui {

// Sends an event to handlers of kind H: `Execute` to those on one object (enabled, on an active
// object), `ExecuteHierarchy` to the first object from the given one up that has any.
class ExecuteEvents {
public:
    template <class H>
    static bool CanHandle(const SceneObject* object) {
        return !Handlers<H>(object).empty();
    }

    // Calls every handler of kind H on the object; false when there is none.
    template <class H, class F>
    static bool Execute(SceneObject* object, F&& call) {
        const auto handlers = Handlers<H>(object);
        for (H* handler : handlers) call(*handler);
        return !handlers.empty();
    }

    // The first object from `object` up that handles H, or null.
    template <class H>
    static SceneObject* GetEventHandler(SceneObject* object) {
        for (SceneObject* o = object; o != nullptr;) {
            if (CanHandle<H>(o)) return o;
            const Transform* parent = o->GetTransform()->Parent();
            o = parent != nullptr ? parent->GetSceneObject() : nullptr;
        }
        return nullptr;
    }

    // Sends to the first object up that handles H; returns it, or null.
    template <class H, class F>
    static SceneObject* ExecuteHierarchy(SceneObject* object, F&& call) {
        SceneObject* target = GetEventHandler<H>(object);
        if (target != nullptr) Execute<H>(target, call);
        return target;
    }

private:
    template <class H>
    static std::vector<H*> Handlers(const SceneObject* object) {
        std::vector<H*> found;
        if (object == nullptr || !object->ActiveInHierarchy()) return found;
        for (H* handler : object->GetComponents<H>()) {
            const auto* component = dynamic_cast<const Component*>(handler);
            if (component != nullptr && component->IsActiveAndEnabled()) found.push_back(handler);
        }
        return found;
    }
};

} // namespace engine::ui

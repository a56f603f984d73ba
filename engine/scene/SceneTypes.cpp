/*
 * Describes the scene classes to a type registry under the "engine" module, each listed after the
 * base it names.
 */
#include "engine/scene/SceneTypes.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/types/TypeRegistry.h"

namespace engine {

void RegisterTypes(TypeRegistry& registry) {
    auto module = registry.Module("engine");
    module.Class<Object>("Object", "Engine.Object");
    // Made only by scenes, so no factory.
    module.Class<SceneObject>("SceneObject", "Engine.SceneObject").Base<Object>();
    // A component made through its factory belongs to no object until SceneObject::AddComponent
    // attaches it, which is also when its manager learns of it.
    module.Class<Component>("Component", "Engine.Component").Base<Object>().Factory();
    module.Class<Transform>("Transform", "Engine.Transform").Base<Component>().Factory();
    module.Class<RectTransform>("RectTransform", "Engine.RectTransform").Base<Transform>().Factory();
    module.Class<Camera>("Camera", "Engine.Camera").Base<Component>().Factory();
}

} // namespace engine

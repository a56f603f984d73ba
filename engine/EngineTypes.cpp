#include "engine/EngineTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/RegisterComponent.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void RegisterTypes(TypeRegistry& registry) {
    auto module = registry.Module("engine");
    module.Class<Object>("Object", "Engine.Object");
    // Made only by scenes, so no factory.
    module.Class<SceneObject>("SceneObject", "Engine.SceneObject").Base<Object>();
    // Components through the content registration, so documents and cloning know their fields.
    content::RegisterComponent<Component>(module, "Component", "Engine.Component").Base<Object>();
    // Fields set from outside bypass the setters: mark the cached matrices stale.
    content::RegisterComponent<Transform>(module, "Transform", "Engine.Transform")
        .Base<Component>()
        .FieldsChanged([](Transform& transform) { transform.SetLocalPosition(transform.LocalPosition()); });
    content::RegisterComponent<RectTransform>(module, "RectTransform", "Engine.RectTransform").Base<Transform>();
    content::RegisterComponent<Camera>(module, "Camera", "Engine.Camera").Base<Component>();
    anim::RegisterAnimTypes(module);
    RegisterAudioTypes(module);
    ui::RegisterUiTypes(module);
}

} // namespace engine

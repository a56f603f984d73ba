// The scene's components, registered for content here: content sits above scene, so scene/ cannot
// name the field codecs.
#include "engine/content/RegisterComponent.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/EdgeCollider2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SkinnedMeshRenderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/Transform.h"
#include "engine/types/RegisterType.h"

namespace engine {

ENGINE_REGISTER_TYPE(Component, "Engine.") {
    content::RegisterComponent<Component>(module, names).Base<Object>();
}

// Fields set from outside bypass the setters: mark the cached matrices stale.
ENGINE_REGISTER_TYPE(Transform, "Engine.") {
    content::RegisterComponent<Transform>(module, names)
        .Base<Component>()
        .FieldsChanged([](Transform& transform) { transform.SetLocalPosition(transform.LocalPosition()); });
}

ENGINE_REGISTER_TYPE(RectTransform, "Engine.") {
    content::RegisterComponent<RectTransform>(module, names).Base<Transform>();
}

ENGINE_REGISTER_TYPE(Camera, "Engine.") {
    content::RegisterComponent<Camera>(module, names).Base<Component>();
}

ENGINE_REGISTER_TYPE(BoxCollider2D, "Engine.") {
    content::RegisterComponent<BoxCollider2D>(module, names).Base<Component>();
}

ENGINE_REGISTER_TYPE(EdgeCollider2D, "Engine.") {
    content::RegisterComponent<EdgeCollider2D>(module, names).Base<Component>();
}

ENGINE_REGISTER_TYPE(TextMesh, "Engine.") {
    content::RegisterComponent<TextMesh>(module, names).Base<Component>();
}

ENGINE_REGISTER_TYPE(SkinnedMeshRenderer, "Engine.") {
    content::RegisterComponent<SkinnedMeshRenderer>(module, names).Base<Component>();
}

} // namespace engine

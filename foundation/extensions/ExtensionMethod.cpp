/*
 * Builds a path by recursing to the root, then appending names on the way back down.
 */
#include "foundation/extensions/ExtensionMethod.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace foundation::ExtensionMethod {

std::string Path(const engine::SceneObject& gameObject) { return GetPath(*gameObject.GetTransform()); }

std::string GetPath(const engine::Transform& transform) {
    const engine::Transform* parent = transform.Parent();
    if (parent == nullptr) return transform.Name();
    // Three levels return "Canvas", then "Canvas/Content", then "Canvas/Content/Item".
    return GetPath(*parent) + "/" + transform.Name();
}

} // namespace foundation::ExtensionMethod

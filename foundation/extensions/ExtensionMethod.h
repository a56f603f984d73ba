#pragma once

#include <string>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace foundation::ExtensionMethod {

// The hierarchy path of a scene object: "Canvas/Content/Item", from the root, no leading "/".
std::string Path(const engine::SceneObject& gameObject);
std::string GetPath(const engine::Transform& transform);

} // namespace foundation::ExtensionMethod

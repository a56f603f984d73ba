#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace engine {
class Scene;
class Transform;
class TypeRegistry;
}

namespace engine::content {

// Clones an object tree (a prototype's root or a live object) with the engine's semantics:
// every component is copied through its registered fields, every reference to an object or
// component inside the tree is re-pointed to the clone's counterpart (references to outside stay),
// and the clone ends up active per the original's activeSelf, Awake and OnEnable running then, as
// for any object that becomes active. A component type that is not registered for content cannot
// be cloned: InvalidOperationException naming it, and nothing is left behind.
//
// Without a parent the clone is a root of the active scene at the original's world placement;
// with one it keeps the original's local placement under it, or its world placement when
// instantiateInWorldSpace.
SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr, bool instantiateInWorldSpace = false);
// At a world position and rotation, under parent when given.
SceneObject* Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);
// Clones the children of root together as roots of that scene, in order, keeping their local
// placement; references between them are re-pointed too (scene documents).
std::vector<SceneObject*> InstantiateChildren(const SceneObject& root, Scene& scene);

} // namespace engine::content

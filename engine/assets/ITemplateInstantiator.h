#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"

#include <string>

namespace engine {

class SceneObject;

struct InstantiationParameters {
    Vector3 position;
    Quaternion rotation;
    // Null: a root object in the active scene.
    Ref<Transform> parent;
    // Whether the caller asked the store to keep track of the instance.
    bool trackHandle = true;
};

// Makes a scene object from the template at a key; the store hands its instantiations here. The
// content layer plugs one in (AssetStore::SetTemplateInstantiator); without one an instantiation
// fails. Called on the main thread with a key already checked.
class ITemplateInstantiator {
public:
    virtual ~ITemplateInstantiator() = default;
    virtual Task<Ref<SceneObject>> InstantiateAsync(const std::string& key, const InstantiationParameters& parameters) = 0;
};

} // namespace engine

#pragma once

#include "engine/scene/AsyncOperation.h"

#include <memory>
#include <string>

namespace engine {

class Scene;

// The result of a scene load by key: the scene's name and the scene manager's operation. A load
// made without activation completes when the scene is ready (progress 0.9); ActivateAsync lets it
// be built.
struct SceneInstance {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;

    // The most recently loaded scene of that name, or null (not activated yet, or unloaded).
    Scene* GetScene() const;
    // Allows activation; the returned operation completes when the scene is built.
    std::shared_ptr<AsyncOperation> ActivateAsync() const;
};

} // namespace engine

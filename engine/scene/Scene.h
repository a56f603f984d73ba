#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneManager;
class SceneObject;

// A loaded scene: a name, its build index (its place among the registered scenes, -1 for the
// start scene and the DontDestroyOnLoad scene) and its root objects in order. Made and owned by
// the SceneManager; a Scene& is valid until the scene is unloaded.
class Scene {
public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    bool IsLoaded() const { return loaded_; }
    int RootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<SceneObject*> GetRootGameObjects() const;
    SceneManager& Manager() const { return *manager_; }

    // A new active root object in this scene.
    SceneObject* CreateObject(std::string name);

private:
    friend class SceneManager;
    friend class Transform;
    friend class SceneObject;

    Scene(SceneManager& manager, std::string name, int buildIndex)
        : manager_(&manager), name_(std::move(name)), buildIndex_(buildIndex) {}

    SceneManager* manager_;
    std::string name_;
    int buildIndex_;
    bool loaded_ = true;
    std::vector<std::shared_ptr<SceneObject>> roots_;
};

} // namespace engine

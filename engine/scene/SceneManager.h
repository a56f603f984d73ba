#pragma once

#include "engine/events/Action.h"
#include "engine/runtime/PhaseHandlers.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Object;
class Runtime;
class SceneObject;

enum class LoadSceneMode { Single, Additive };

// The scenes of one runtime and the frame loop of their components. Made right after the runtime
// and destroyed before it; it is SceneManager::Current() while it lives (the previous one comes
// back after). It hooks the runtime's phases:
//   FixedUpdate  pending Starts, then FixedUpdate of every started, active, enabled component
//   Update       the front scene operation, pending Starts, then Update
//   LateUpdate   LateUpdate
//   EndOfFrame   deferred destroys
// Starts with one empty active scene, "Untitled". Main thread only.
class SceneManager {
public:
    explicit SceneManager(Runtime& runtime);
    // Destroys every object (OnDisable and OnDestroy run); pending operations end cancelled.
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static SceneManager* Current();
    // Throws InvalidOperationException when there is none.
    static SceneManager& RequireCurrent();

    // Where a scene's content comes from: build fills the new scene with its objects. The build
    // index is the registration order. A name registered twice: ArgumentException.
    void RegisterScene(std::string name, std::function<void(Scene&)> build);
    bool IsRegistered(std::string_view name) const;

    // Loads at once. Single unloads every loaded scene first (their objects are destroyed, the
    // DontDestroyOnLoad ones survive) and makes the new scene active; Additive adds it. An
    // unregistered name: ArgumentException.
    void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Null, with a warning, for a scene that is not loaded or the last loaded scene.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    Scene& GetActiveScene() const { return *active_; }
    // False for a scene that is not loaded (or the DontDestroyOnLoad scene).
    bool SetActiveScene(Scene& scene);
    // The first loaded scene of that name, or null.
    Scene* GetSceneByName(std::string_view name) const;
    // Loaded scenes, without the DontDestroyOnLoad scene.
    int SceneCount() const { return static_cast<int>(loaded_.size()); }
    Scene& GetSceneAt(int index) const;
    Scene& DontDestroyOnLoadScene() const { return *dontDestroyOnLoad_; }

    Action<Scene&, LoadSceneMode> SceneLoaded;
    Action<Scene&> SceneUnloaded;
    // (previous active scene, new active scene)
    Action<Scene&, Scene&> ActiveSceneChanged;

    SceneObject* Find(std::string_view path) const;
    void VisitComponents(bool includeInactive, const std::function<bool(Component*)>& visit) const;

    // The object functions (see Object).
    void Destroy(Object* object);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(Object* object);
    // Moves a root object into the prototype scene: never loaded, searched, counted or unloaded,
    // destroyed with the manager. Templates keep their inactive prototype trees there.
    void MoveToPrototypes(SceneObject* root);

private:
    friend class Component;
    friend class Scene;
    friend class SceneObject;
    friend class Transform;

    using Hook = void (Component::*)();

    SceneObject* CreateObject(Scene& scene, SceneObject* parent, std::string name);
    Component* Attach(SceneObject& object, std::shared_ptr<Component> component);
    void Invoke(Component& component, Hook hook);
    // Runs the hooks that bring the component to the state its flags and object call for.
    void Sync(Component& component);
    // After an object's active flag or parent changed: recomputes ActiveInHierarchy below it and
    // syncs every component there.
    void RefreshActive(SceneObject& object);
    void DestroyObject(SceneObject& object);
    void DestroyComponent(Component& component);
    void Unregister(Component& component);
    void Detach(SceneObject& object, std::vector<std::shared_ptr<SceneObject>>& into);
    // Frees what was destroyed once no hook is running.
    void Collect();

    void RunStarts();
    void RunUpdates(Hook hook, std::uint8_t skip);
    void MergeIncoming();
    void RunDeferredDestroys();
    void AdvanceOperations();
    void Activate(AsyncOperation& operation);
    void Load(const std::string& name, int buildIndex, bool additive);
    void Unload(Scene& scene);
    int BuildIndexOf(std::string_view name) const;
    std::shared_ptr<AsyncOperation> Enqueue(std::shared_ptr<AsyncOperation> operation);
    void DestroyAll(Scene& scene);
    void MoveRoot(Object* object, Scene& to, std::string_view operation);
    std::shared_ptr<Scene> Retain(Scene& scene) const;

    Runtime* runtime_;
    SceneManager* previous_;
    int nextInstanceId_ = 1;

    struct Registration {
        std::string name;
        std::function<void(Scene&)> build;
    };
    std::vector<Registration> registry_;
    std::vector<std::shared_ptr<Scene>> loaded_;
    std::shared_ptr<Scene> dontDestroyOnLoad_;
    std::shared_ptr<Scene> prototypes_;
    Scene* active_ = nullptr;
    std::vector<std::shared_ptr<AsyncOperation>> operations_;

    // Every attached component, sorted by Component::order_; destroyed ones leave null slots
    // until the next compaction.
    struct Slot {
        std::uint64_t order;
        Component* component;
    };
    std::vector<Slot> components_;
    std::vector<Component*> incoming_;
    std::size_t holes_ = 0;
    int iterating_ = 0;
    std::vector<Component*> startQueue_;
    std::vector<std::weak_ptr<Object>> destroyQueue_;
    // Destroyed objects wait here until no hook is on the stack.
    std::vector<std::shared_ptr<Object>> graveyard_;
    int hookDepth_ = 0;

    std::vector<PhaseHandle> handles_;
};

} // namespace engine

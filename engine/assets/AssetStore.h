#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/assets/ITemplateInstantiator.h"
#include "engine/assets/SceneInstance.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Task.h"
#include "engine/types/TypeKey.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class SceneObject;
class Transform;

// Where a loader runs: on the worker pool (file reading and parsing), or on the main thread (a
// loader that builds scene objects).
enum class LoaderThread { Worker, MainThread };

// The keyed asset store: assets (files under content/ by key, the paths documents use), scenes (registered with the
// scene manager, by name) and instantiations of templates, each started by key.
//
// Keys can come from downloaded tables, so a key is a relative path confined to the root: "..",
// ".", empty segments, a leading separator, backslashes and drive colons are refused (the load
// fails with an ArgumentException). Loaders are registered per result type with the extensions
// they read; TextAsset is built in. The store shares nothing between loads: every request starts
// one, and Release ends it.
//
// A load completes on the main thread in a later frame (the loader runs on the worker pool, the
// result comes back through the scheduler), or inline when waited for. Main thread only.
class AssetStore {
public:
    using Loader = std::function<std::shared_ptr<void>(const std::string& key, const std::filesystem::path& file)>;

    AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    // The process's store. ResetDefault replaces it with a fresh one (tests).
    static const std::shared_ptr<AssetStore>& Default();
    static void ResetDefault();

    static bool IsValidKey(std::string_view key);

    // content/Assets of the build's content folder, or of GAME_CONTENT_DIR when set.
    const std::filesystem::path& Root() const { return root_; }
    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
    void ResetRoot();

    // The loader for results of type T; it reads the first of key + extension (in the given
    // order) that exists, or the key itself when it already ends with one of them. A later
    // registration for T replaces the earlier one. A loader that throws fails the load.
    template <class T>
    void RegisterLoader(std::vector<std::string> extensions,
                        std::function<std::shared_ptr<T>(const std::string& key, const std::filesystem::path& file)> load,
                        LoaderThread thread = LoaderThread::Worker) {
        RegisterLoader(TypeKey::Of<T>(), std::move(extensions),
                       [load = std::move(load)](const std::string& key, const std::filesystem::path& file) {
                           return std::static_pointer_cast<void>(load(key, file));
                       },
                       thread);
    }
    void RegisterLoader(TypeKey type, std::vector<std::string> extensions, Loader load,
                        LoaderThread thread = LoaderThread::Worker);
    bool HasLoader(TypeKey type) const { return loaders_.contains(type); }

    template <class T>
    AssetHandle<T> LoadAssetAsync(const std::string& key) {
        return LoadAssetAsync(TypeKey::Of<T>(), key).template Convert<T>();
    }
    // Never throws for a bad key, a missing loader or file: the handle fails with the reason.
    AnyHandle LoadAssetAsync(TypeKey type, const std::string& key);

    // The scene registered under the key with the current scene manager. Scenes load one after
    // another in request order; `priority` is accepted for callers that pass one and does not
    // reorder them. A synchronous wait on a scene load is an InvalidOperationException.
    AssetHandle<SceneInstance> LoadSceneAsync(const std::string& key, LoadSceneMode mode = LoadSceneMode::Single,
                                              bool activateOnLoad = true, int priority = 100);

    // A new scene object from the template at the key, made by the registered instantiator.
    Task<Ref<SceneObject>> InstantiateAsync(std::string key, Vector3 position = {},
                                            Quaternion rotation = Quaternion::Identity(), Transform* parent = nullptr,
                                            bool trackHandle = true);
    void SetTemplateInstantiator(std::shared_ptr<ITemplateInstantiator> instantiator) {
        instantiator_ = std::move(instantiator);
    }

    // Ends the load: its result is dropped and every handle on it becomes invalid; a load still
    // in progress first fails as released. An empty or already released handle:
    // InvalidOperationException.
    void Release(const AnyHandle& handle);

private:
    struct LoaderEntry {
        std::vector<std::string> extensions;
        Loader load;
        LoaderThread thread;
    };

    std::filesystem::path root_;
    std::unordered_map<TypeKey, LoaderEntry> loaders_;
    std::shared_ptr<ITemplateInstantiator> instantiator_;
};

} // namespace engine

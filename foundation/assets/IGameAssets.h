#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/assets/SceneInstance.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Task.h"
#include "engine/types/TypeKey.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace foundation {

// The foundation's access to the keyed asset store. Loads are remembered by key, so requests for
// one key share one load and one handle until the key is released. `isAutoUnload` and
// `targetScene` are accepted and change nothing. The typed members forward to the virtual ones,
// keyed by the result type. Main thread only.
class IGameAssets {
public:
    virtual ~IGameAssets() = default;

    virtual engine::AssetHandle<engine::SceneInstance> LoadSceneAsync(const std::string& key,
                                                                      engine::LoadSceneMode loadMode,
                                                                      bool activeOnLoad) = 0;
    // One handle per key, in key order. Null keys: ArgumentNullException; none: ArgumentException.
    virtual std::vector<engine::AnyHandle> PreloadAsync(engine::TypeKey type, const std::string& targetScene,
                                                        const std::vector<std::string>* keys) = 0;
    // An empty handle when the load cannot be served (the reason is logged).
    virtual engine::AnyHandle LoadAssetAsync(engine::TypeKey type, const std::string& key, bool isAutoUnload,
                                             const std::string& targetScene) = 0;
    // The asset itself, finishing the load inline when needed; null when it failed.
    virtual std::shared_ptr<void> ForceLoadAsset(engine::TypeKey type, const std::string& key, bool isAutoUnload) = 0;
    virtual void ReleaseAsset(const std::string& key) = 0;
    virtual engine::Task<engine::Ref<engine::SceneObject>> InstantiateAsync(std::string key, engine::Vector3 position,
                                                                            engine::Quaternion rotation,
                                                                            engine::Transform* parent,
                                                                            bool trackHandle) = 0;

    template <class T>
    std::vector<engine::AssetHandle<T>> PreloadAsync(const std::string& targetScene,
                                                     const std::vector<std::string>* keys) {
        std::vector<engine::AssetHandle<T>> handles;
        for (const auto& handle : PreloadAsync(engine::TypeKey::Of<T>(), targetScene, keys)) {
            handles.push_back(handle.template Convert<T>());
        }
        return handles;
    }
    template <class T>
    std::vector<engine::AssetHandle<T>> PreloadAsync(const std::string& targetScene,
                                                     const std::vector<std::string>& keys) {
        return PreloadAsync<T>(targetScene, &keys);
    }

    template <class T>
    engine::AssetHandle<T> LoadAssetAsync(const std::string& key, bool isAutoUnload = true,
                                          const std::string& targetScene = {}) {
        return LoadAssetAsync(engine::TypeKey::Of<T>(), key, isAutoUnload, targetScene).template Convert<T>();
    }

    template <class T>
    std::shared_ptr<T> ForceLoadAsset(const std::string& key, bool isAutoUnload = true) {
        return std::static_pointer_cast<T>(ForceLoadAsset(engine::TypeKey::Of<T>(), key, isAutoUnload));
    }
};

} // namespace foundation

#pragma once

#include "engine/assets/AssetStore.h"
#include "engine/collections/Dictionary.h"
#include "foundation/assets/IGameAssets.h"

#include <functional>
#include <memory>
#include <string>

namespace foundation {

// IGameAssets over the asset store. Three tables: loads in progress (assets and scenes alike),
// finished asset loads and finished scene loads. A key is absent, loading or finished;
// ReleaseAsset makes it absent again.
//
// Two choices beyond the bare store protocol: a load that fails is not remembered (the key is
// forgotten, so the next request tries again), and a load released while in progress stays out
// of the tables when it completes.
class GameAssets : public IGameAssets {
public:
    // Over the process's asset store.
    GameAssets();
    explicit GameAssets(std::shared_ptr<engine::AssetStore> store);

    using IGameAssets::ForceLoadAsset;
    using IGameAssets::LoadAssetAsync;
    using IGameAssets::PreloadAsync;

    engine::AssetHandle<engine::SceneInstance> LoadSceneAsync(const std::string& key, engine::LoadSceneMode loadMode,
                                                              bool activeOnLoad) override;
    std::vector<engine::AnyHandle> PreloadAsync(engine::TypeKey type, const std::string& targetScene,
                                                const std::vector<std::string>* keys) override;
    engine::AnyHandle LoadAssetAsync(engine::TypeKey type, const std::string& key, bool isAutoUnload,
                                     const std::string& targetScene) override;
    std::shared_ptr<void> ForceLoadAsset(engine::TypeKey type, const std::string& key, bool isAutoUnload) override;
    void ReleaseAsset(const std::string& key) override;
    engine::Task<engine::Ref<engine::SceneObject>> InstantiateAsync(std::string key, engine::Vector3 position,
                                                                    engine::Quaternion rotation,
                                                                    engine::Transform* parent,
                                                                    bool trackHandle) override;

private:
    using Table = engine::Dictionary<std::string, engine::AnyHandle>;
    // Shared with the completion handlers, which must not outlive it.
    struct Tables {
        Table loadingAssets{20};
        Table loadedAssets{100};
        Table loadedScenes;
    };

    engine::AnyHandle SharedLoad(const std::string& key, engine::TypeKey type, Table Tables::*finished,
                                 const std::function<engine::AnyHandle()>& start);

    std::shared_ptr<engine::AssetStore> store_;
    std::shared_ptr<Tables> tables_;
};

} // namespace foundation

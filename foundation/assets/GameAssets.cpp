/*
 * Loads assets and scenes from the asset store by key and remembers their handles, so repeated
 * requests share one load. Both kinds go through SharedLoad, which looks in the finished table,
 * then among the loads in progress, and starts a load if neither has the key. A completion handler
 * later moves a successful load to its finished table. ReleaseAsset takes the key out again and
 * hands the handle back to the store. Instantiated objects bypass the tables.
 */
#include "foundation/assets/GameAssets.h"

#include "engine/core/Exceptions.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/types/RegisterType.h"

namespace foundation {

GameAssets::GameAssets() : GameAssets(engine::AssetStore::Default()) {}

GameAssets::GameAssets(std::shared_ptr<engine::AssetStore> store)
    : store_(std::move(store)), tables_(std::make_shared<Tables>()) {
    // Covers the default store too, since the other constructor delegates here.
    if (!store_) throw engine::ArgumentNullException("store");
}

// `finished` picks the table a successful load ends in; loads in progress share one table whatever
// their kind. `start` runs at most once, before this returns, so callers may capture their
// arguments by reference. A std::exception on the way is logged and becomes an empty handle.
engine::AnyHandle GameAssets::SharedLoad(const std::string& key, engine::TypeKey type, Table Tables::*finished,
                                         const std::function<engine::AnyHandle()>& start) {
    Tables& tables = *tables_;
    try {
        if (const auto* handle = (tables.*finished).Find(key)) return handle->As(type);
        if (const auto* handle = tables.loadingAssets.Find(key)) return handle->As(type);

        engine::AnyHandle handle = start();
        // Entered before the completion handler is attached: the handler ignores a load whose key
        // is not in this table.
        tables.loadingAssets.Add(key, handle);
        // The weak pointer lets the tables go with their owner while a load is still running; the
        // handler then finds nothing to update.
        handle.OnCompleted([weak = std::weak_ptr<Tables>(tables_), finished, key](const engine::AnyHandle& done) {
            auto owner = weak.lock();
            if (!owner) return;
            // Released (and perhaps requested again) while in progress: this load is no longer
            // the key's, so it must not come back into the tables.
            const auto* loading = owner->loadingAssets.Find(key);
            if (loading == nullptr || !(*loading == done)) return;
            // A failure is not kept, so the next request for the key tries again.
            if (done.Operation()->Status() == engine::AssetStatus::Succeeded) ((*owner).*finished).Set(key, done);
            owner->loadingAssets.Remove(key);
        });
        return handle;
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Format("Unable to load load assets {0}, error: {1}", key, std::string(e.what())));
        (tables.*finished).Remove(key);
        tables.loadingAssets.Remove(key);
        return {};
    }
}

engine::AssetHandle<engine::SceneInstance> GameAssets::LoadSceneAsync(const std::string& key,
                                                                      engine::LoadSceneMode loadMode,
                                                                      bool activeOnLoad) {
    // The mode and activation flag count for the request that starts the load. A later request for
    // the same key gets the existing handle, whatever it passes.
    return SharedLoad(key, engine::TypeKey::Of<engine::SceneInstance>(), &Tables::loadedScenes,
                      [&] { return engine::AnyHandle(store_->LoadSceneAsync(key, loadMode, activeOnLoad, 100)); })
        .Convert<engine::SceneInstance>();
}

// Both checks come before the first load, so a bad argument starts nothing. A key that cannot be
// served leaves an empty handle in its place, which keeps handles and keys aligned: three keys
// give three handles, even if the second fails.
std::vector<engine::AnyHandle> GameAssets::PreloadAsync(engine::TypeKey type, const std::string& targetScene,
                                                        const std::vector<std::string>* keys) {
    if (keys == nullptr) throw engine::ArgumentNullException("keys");
    if (keys->empty()) throw engine::ArgumentException("keys");
    std::vector<engine::AnyHandle> handles;
    handles.reserve(keys->size());
    for (const auto& key : *keys) handles.push_back(LoadAssetAsync(type, key, true, targetScene));
    return handles;
}

engine::AnyHandle GameAssets::LoadAssetAsync(engine::TypeKey type, const std::string& key, bool /*isAutoUnload*/,
                                             const std::string& /*targetScene*/) {
    return SharedLoad(key, type, &Tables::loadedAssets, [&] { return store_->LoadAssetAsync(type, key); });
}

std::shared_ptr<void> GameAssets::ForceLoadAsset(engine::TypeKey type, const std::string& key, bool isAutoUnload) {
    const engine::AnyHandle handle = LoadAssetAsync(type, key, isAutoUnload, {});
    if (handle.IsEmpty()) return nullptr;
    if (handle.IsDone()) return handle.Result();
    // Still in progress, so the caller is held here until the load ends.
    return handle.WaitForCompletion();
}

// Takes the key from the first table that has it: in progress, then assets, then scenes. A key
// held both as an asset and as a scene therefore needs two calls.
void GameAssets::ReleaseAsset(const std::string& key) {
    engine::AnyHandle handle;
    Tables& tables = *tables_;
    bool found = false;
    for (Table* table : {&tables.loadingAssets, &tables.loadedAssets, &tables.loadedScenes}) {
        if (const auto* held = table->Find(key)) {
            // Copied out first, because removing the entry ends the life of what `held` points to.
            handle = *held;
            table->Remove(key);
            found = true;
            break;
        }
    }
    if (!found) {
        engine::Log::Warning(engine::Format("[GameAssets] Cannot {0} RuntimeKey '{1}': It is not loading or loaded.",
                                            std::string("ReleaseAsset"), key));
        return;
    }
    try {
        // The key is already out of the tables, so it counts as absent even if the store throws,
        // and a completion arriving now is ignored.
        store_->Release(handle);
    } catch (const std::exception&) {
        engine::Log::Error(engine::Format("[GameAssets] Unable to Release {0}", key));
    }
}

engine::Task<engine::Ref<engine::SceneObject>> GameAssets::InstantiateAsync(std::string key, engine::Vector3 position,
                                                                            engine::Quaternion rotation,
                                                                            engine::Transform* parent,
                                                                            bool trackHandle) {
    // The coroutine's own share keeps the store alive while it is suspended, even if this object
    // goes first.
    auto store = store_;
    co_return co_await store->InstantiateAsync(std::move(key), position, rotation, parent, trackHandle);
}

ENGINE_REGISTER_TYPE(GameAssets, "Corvale.") {
    module.Class<GameAssets>(names).Interface<IGameAssets>();
    engine::di::Injectable<GameAssets>();
}

} // namespace foundation

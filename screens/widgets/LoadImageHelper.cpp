/*
 * Fetches a sprite through the asset service and, when the wanted key throws or gives null, runs
 * the same Load once more with the fallback key.
 */
#include "screens/widgets/LoadImageHelper.h"

#include "engine/di/Lifetime.h"

#include <exception>
#include <utility>

namespace screens {

LoadImageHelper::LoadImageHelper(std::shared_ptr<foundation::IGameAssets> gameAssets,
                                 std::shared_ptr<foundation::ILogService> logger,
                                 std::shared_ptr<foundation::ObjectPoolManager> objectPoolManager)
    : gameAssets_(std::move(gameAssets)), logger_(std::move(logger)), objectPoolManager_(std::move(objectPoolManager)) {}

engine::Task<std::shared_ptr<engine::ui::Sprite>> LoadImageHelper::Load(const std::string& key) {
    const auto handle = gameAssets_->LoadAssetAsync<engine::ui::Sprite>(key, true, std::string());
    co_return co_await handle.Task();
}

engine::Task<std::shared_ptr<engine::ui::Sprite>> LoadImageHelper::LoadLocalSprite(std::string key) {
    // Taken before the first co_await, because the helper may be gone when the load resumes; this
    // local token can still be asked then.
    const engine::CancellationToken life = lifespan_.Token();
    std::shared_ptr<engine::ui::Sprite> sprite;
    try {
        sprite = co_await Load(key);
    } catch (const std::exception&) {
        sprite = nullptr; // the fallback below stands in
    }
    if (sprite != nullptr) co_return sprite;
    // The second Load reads gameAssets_, so an ended life has to throw here, before a member is
    // touched.
    life.ThrowIfCancellationRequested();
    co_return co_await Load(FallbackKey);
}

void RegisterLoadImageHelper(engine::di::ContainerBuilder& builder) {
    builder.Register<LoadImageHelper>(engine::di::Lifetime::Singleton).AsSelf();
}

} // namespace screens

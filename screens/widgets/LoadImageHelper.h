#pragma once

#include "engine/di/ContainerBuilder.h"
#include "engine/di/Deps.h"
#include "engine/tasks/Lifespan.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Sprite.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/log/ILogService.h"
#include "foundation/pool/ObjectPoolManager.h"

#include <memory>
#include <string>

namespace screens {

// Loads sprites by asset key for screens, with the "None_Texture" sprite standing in for a key
// that gives none.
class LoadImageHelper {
public:
    using Dependencies = engine::di::Deps<foundation::IGameAssets, foundation::ILogService, foundation::ObjectPoolManager>;

    static constexpr const char* FallbackKey = "None_Texture";

    LoadImageHelper(std::shared_ptr<foundation::IGameAssets> gameAssets, std::shared_ptr<foundation::ILogService> logger,
                    std::shared_ptr<foundation::ObjectPoolManager> objectPoolManager);

    // The sprite of `key`; when it has none or fails to load, the fallback sprite. A failing
    // fallback fails the task.
    engine::Task<std::shared_ptr<engine::ui::Sprite>> LoadLocalSprite(std::string key);

private:
    engine::Task<std::shared_ptr<engine::ui::Sprite>> Load(const std::string& key);

    std::shared_ptr<foundation::IGameAssets> gameAssets_;
    std::shared_ptr<foundation::ILogService> logger_;
    std::shared_ptr<foundation::ObjectPoolManager> objectPoolManager_;
    // Ends with the helper: a load that resumes after it asks no fallback of it.
    engine::Lifespan lifespan_;
};

// What the foundation's composition root runs for it: a Singleton, as itself.
void RegisterLoadImageHelper(engine::di::ContainerBuilder& builder);

} // namespace screens

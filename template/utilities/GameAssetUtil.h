#pragma once

#include "engine/di/Deps.h"
#include "foundation/assets/IGameAssets.h"

#include <memory>

namespace game_template {

// Holds the asset service for template code that is not injected.
class GameAssetUtil {
public:
    using Dependencies = engine::di::Deps<foundation::IGameAssets>;
    explicit GameAssetUtil(std::shared_ptr<foundation::IGameAssets> gameAssets) : gameAssets(std::move(gameAssets)) {}

    const std::shared_ptr<foundation::IGameAssets>& GameAssets() const { return gameAssets; }

private:
    std::shared_ptr<foundation::IGameAssets> gameAssets;
};

} // namespace game_template

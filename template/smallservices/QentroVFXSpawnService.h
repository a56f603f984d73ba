#pragma once

#include "engine/di/Deps.h"
#include "foundation/assets/IGameAssets.h"

#include <array>
#include <memory>
#include <string_view>

namespace game_template {

// The keys of the encouragement and combo effects; the game spawns none of them yet.
class QentroVFXSpawnService {
public:
    static constexpr std::array<std::string_view, 4> ListEncourageVFX{"amazing", "perfect", "toohot", "youregood"};
    static constexpr std::array<std::string_view, 3> ListComboVFX{"x2", "x3", "x4"};

    using Dependencies = engine::di::Deps<foundation::IGameAssets>;
    explicit QentroVFXSpawnService(std::shared_ptr<foundation::IGameAssets> gameAssets)
        : gameAssets(std::move(gameAssets)) {}

private:
    std::shared_ptr<foundation::IGameAssets> gameAssets;
};

} // namespace game_template

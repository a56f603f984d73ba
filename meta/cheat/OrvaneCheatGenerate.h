#pragma once

#include "engine/di/Deps.h"
#include "foundation/di/IInitializable.h"

#include <memory>

namespace foundation {
class IGameAssets;
}

namespace meta {

// Puts the cheat panel (template "OrvaneCheatView") into the game at start. Nothing registers it:
// the cheat installer is empty, which keeps the panel out of the game.
class OrvaneCheatGenerate : public foundation::IInitializable {
public:
    static constexpr const char* CheatViewKey = "OrvaneCheatView";

    using Dependencies = engine::di::Deps<foundation::IGameAssets>;
    explicit OrvaneCheatGenerate(std::shared_ptr<foundation::IGameAssets> gameAssets);

    void Initialize() override;

private:
    std::shared_ptr<foundation::IGameAssets> gameAssets;
};

} // namespace meta

#pragma once

#include "engine/di/Deps.h"
#include "foundation/di/ITickable.h"

#include <memory>

namespace game_template {
class IInternetService;
}
namespace screens {
class IScreenManager;
}

namespace game {

// Opens the offline popup on every offline frame of the main scene, over whatever screen is
// active (the popup itself included: the screen manager leaves an open popup alone). It never
// closes it; the popup's reconnect does.
class NoInternetService : public foundation::ITickable {
public:
    using Dependencies = engine::di::Deps<game_template::IInternetService, screens::IScreenManager>;
    NoInternetService(std::shared_ptr<game_template::IInternetService> internetService,
                      std::shared_ptr<screens::IScreenManager> screenManager);

    // Nothing while no screen is active.
    void Tick() override;

private:
    std::shared_ptr<game_template::IInternetService> internetService;
    std::shared_ptr<screens::IScreenManager> screenManager;
};

} // namespace game

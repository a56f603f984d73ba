/*
 * Declares the presenter that connects the level 16 popup's view to the user's data and to the
 * progress sent by the level's controller.
 */
#pragma once

#include "engine/di/Deps.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "minigames/texting/Level16SecretTextingPopupView.h"
#include "template_screens/base/QentroBasePopupPresenter.h"

#include <memory>

namespace game {
class UserLocalData;
}

namespace minigames {

class Level16SecretTextingPopupPresenter : public template_screens::QentroBasePopupPresenter<Level16SecretTextingPopupView> {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService, game::UserLocalData>;
    // The parameters follow the order of Dependencies, and the two lists have to be changed
    // together.
    Level16SecretTextingPopupPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                       std::shared_ptr<foundation::ILogService> logService,
                                       std::shared_ptr<game::UserLocalData> userLocalData);

    // An empty bar and the avatar of the player's gender.
    engine::Task<void> BindData() override;
    // isUpdating is true while the player holds and false on release.
    void UpdateProgress(float value, bool isUpdating);

private:
    std::shared_ptr<game::UserLocalData> userLocalData;
};

} // namespace minigames

#pragma once

#include "engine/di/Deps.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "minigames/choice/Level8ScreenModel.h"
#include "minigames/choice/PopupLevel8View.h"
#include "template_screens/base/QentroBasePopupPresenter.h"

#include <memory>

namespace foundation {
class IGameAssets;
}
namespace game {
class UserLocalData;
}

namespace minigames {

// Level 8's guess bubble over the scene: accept or reject the food shown; either answer runs the
// model's action, then closes the bubble.
class PopupLevel8ScreenPresenter : public template_screens::QentroBasePopupPresenter<PopupLevel8View, Level8ScreenModel> {
public:
    using Dependencies =
        engine::di::Deps<foundation::SignalBus, foundation::ILogService, foundation::IGameAssets, game::UserLocalData>;
    PopupLevel8ScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                               std::shared_ptr<foundation::ILogService> logService,
                               std::shared_ptr<foundation::IGameAssets> gameAssets,
                               std::shared_ptr<game::UserLocalData> userLocalData);

    void OnViewReady() override;
    // The bubble placed over the scene point, the food's picture loaded into it.
    engine::Task<void> BindData(std::shared_ptr<Level8ScreenModel> screenModel) override;
    void OnClickAccept();
    void OnClickReject();

private:
    std::shared_ptr<foundation::IGameAssets> gameAssets;
    std::shared_ptr<game::UserLocalData> userLocalData;
    std::shared_ptr<Level8ScreenModel> model;
};

} // namespace minigames

#pragma once

#include "decor/screens/BuildButton.h"
#include "decor/screens/DecorRoomScreenModel.h"
#include "decor/screens/DecorRoomScreenView.h"
#include "engine/di/Deps.h"
#include "engine/scene/Ref.h"
#include "template_screens/base/QentroBaseScreenPresenter.h"

#include <memory>
#include <vector>

namespace engine {
class Camera;
}
namespace foundation {
class IAudioService;
class ObjectPoolManager;
} // namespace foundation
namespace game_template {
class QentroInventoryDataController;
class ToastController;
} // namespace game_template

namespace decor {

class DecorAdsPlacement;
class DecorModeManager;
class DecorRoomController;
class DecorVfxManager;
class IDecorAdsHelper;
class RoomDecorLocalDataController;

// The decor world's overview (template "DecorRoomScreenView"): a button over each room, to buy
// it for coins or to open it for repairs, and the way back to the game.
class DecorRoomScreenPresenter
    : public template_screens::QentroBaseScreenPresenter<DecorRoomScreenView, DecorRoomScreenModel> {
public:
    using Dependencies =
        engine::di::Deps<foundation::SignalBus, foundation::ObjectPoolManager, game_template::ToastController,
                         RoomDecorLocalDataController, DecorModeManager, foundation::IAudioService, DecorVfxManager,
                         IDecorAdsHelper, DecorAdsPlacement, game_template::QentroInventoryDataController,
                         foundation::ILogService>;
    DecorRoomScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                             std::shared_ptr<foundation::ObjectPoolManager> objectPoolManager,
                             std::shared_ptr<game_template::ToastController> toastController,
                             std::shared_ptr<RoomDecorLocalDataController> roomDecorLocalDataController,
                             std::shared_ptr<DecorModeManager> decorModeManager,
                             std::shared_ptr<foundation::IAudioService> audioService,
                             std::shared_ptr<DecorVfxManager> decorVfxManager,
                             std::shared_ptr<IDecorAdsHelper> decorAdsHelper,
                             std::shared_ptr<DecorAdsPlacement> decorAdsPlacement,
                             std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController,
                             std::shared_ptr<foundation::ILogService> logService);

    void OnViewReady() override;
    // The buttons come from InitBuildButton, which the world calls once the screen is open.
    engine::Task<void> BindData(std::shared_ptr<DecorRoomScreenModel> screenModel) override;

    // One pooled button per room, in list order, at the room's point on the screen as the world's
    // camera sees it.
    void InitBuildButton(const std::vector<engine::Ref<DecorRoomController>>& listDecorRoom, engine::Camera* camera);
    void RecycleButton();
    // After the interstitial, whatever its outcome: the room opens and the buttons go.
    void OnClickBuildRoom(engine::Ref<DecorRoomController> room);
    // No ad. Too few coins opens the not-enough-money popup; a room already bought does nothing.
    void OnClickBuyRoom(engine::Ref<DecorRoomController> room);
    // After the interstitial, whatever its outcome: decor mode's exit action, then the buttons go.
    void ReturnToGame();

    const std::vector<engine::Ref<BuildButton>>& ListBuildButton() const { return listBuildButton; }

private:
    std::weak_ptr<DecorRoomScreenPresenter> Weak();

    std::shared_ptr<foundation::ObjectPoolManager> objectPoolManager;
    std::shared_ptr<game_template::ToastController> toastController;
    std::shared_ptr<RoomDecorLocalDataController> roomDecorLocalDataController;
    std::shared_ptr<DecorModeManager> decorModeManager;
    std::shared_ptr<foundation::IAudioService> audioService;
    std::shared_ptr<DecorVfxManager> decorVfxManager;
    std::shared_ptr<IDecorAdsHelper> decorAdsHelper;
    std::shared_ptr<DecorAdsPlacement> decorAdsPlacement;
    std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController;
    std::vector<engine::Ref<BuildButton>> listBuildButton;
};

} // namespace decor

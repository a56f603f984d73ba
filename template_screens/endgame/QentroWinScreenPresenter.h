#pragma once

#include "engine/di/Deps.h"
#include "engine/tween/Tween.h"
#include "template_screens/base/QentroBaseScreenPresenter.h"
#include "template_screens/endgame/QentroWinScreenModel.h"
#include "template_screens/endgame/QentroWinScreenView.h"

#include <memory>
#include <string>

namespace foundation {
class IGameAssets;
}
namespace screens {
class IScreenManager;
}
namespace game_template {
class QentroAdServiceWrapper;
class QentroInventoryDataController;
class QentroSoundServices;
} // namespace game_template

namespace template_screens {

// The template's win screen (template "QentroWinScreenView"): the item-unlock progress, a
// spinning glow, the stars and a double reward behind a rewarded ad of AdPlacement(). Home,
// replay and next open the simple home screen.
class QentroWinScreenPresenter : public QentroBaseScreenPresenter<QentroWinScreenView, QentroWinScreenModel> {
public:
    using Dependencies =
        engine::di::Deps<foundation::SignalBus, foundation::ILogService, screens::IScreenManager, foundation::IGameAssets,
                         game_template::QentroInventoryDataController, game_template::QentroSoundServices,
                         game_template::QentroAdServiceWrapper>;
    QentroWinScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                             std::shared_ptr<foundation::ILogService> logger,
                             std::shared_ptr<screens::IScreenManager> screenManager,
                             std::shared_ptr<foundation::IGameAssets> gameAssets,
                             std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController,
                             std::shared_ptr<game_template::QentroSoundServices> soundServices,
                             std::shared_ptr<game_template::QentroAdServiceWrapper> adService);

    virtual std::string AdPlacement() const { return "x2_reward"; }
    virtual void OnClickHome();
    virtual void OnClickReplay();
    virtual void OnClickNext();
    virtual void OnClickAds();
    virtual void OnItemUnlock();

    void OnViewReady() override;
    // The screen opens once the stars are lit, when it shows them.
    engine::Task<void> BindData(std::shared_ptr<QentroWinScreenModel> screenModel) override;
    void Dispose() override;

    QentroWinScreenView* GetView() const { return HasLiveView() ? View() : nullptr; }

protected:
    // Runs on by itself and changes the item's status once; the presenter is held until then, so
    // a screen closed meanwhile still records the unlock.
    engine::Task<void> ItemUnlockProgress(float lastValue, float newValue);

    std::shared_ptr<screens::IScreenManager> ScreenManager;
    std::shared_ptr<foundation::IGameAssets> gameAssets;
    std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController;
    std::shared_ptr<game_template::QentroSoundServices> SoundServices;
    std::shared_ptr<game_template::QentroAdServiceWrapper> adService;
    std::shared_ptr<engine::tween::Tween> tweenSpin;
};

} // namespace template_screens

#pragma once

#include "engine/di/Deps.h"
#include "template_screens/base/QentroBaseScreenPresenter.h"
#include "template_screens/gameplay/QentroGameplayScreen.h"

#include <memory>
#include <string>

namespace screens {
class IScreenManager;
class SceneDirector;
} // namespace screens
namespace game_template {
class QentroAdServiceWrapper;
class QentroInventoryDataController;
class QentroLevelDataController;
class QentroSoundServices;
} // namespace game_template

namespace template_screens {

// The template's in-level HUD (template "QentroGameplayScreen"), a base for a game's own: replay
// and skip do nothing here, and the skip button waits for a rewarded ad of AdPlacement().
class QentroGameplayScreenPresenter : public QentroBaseScreenPresenter<QentroGameplayScreen> {
public:
    // The screen the home button opens, named as registered: it lives in a screen group of its own.
    static constexpr const char* HomeTapToPlayScreenPresenter = "QentroHomeTapToPlayScreenPresenter";

    using Dependencies =
        engine::di::Deps<foundation::SignalBus, foundation::ILogService, screens::SceneDirector, screens::IScreenManager,
                         game_template::QentroAdServiceWrapper, game_template::QentroSoundServices,
                         game_template::QentroInventoryDataController, game_template::QentroLevelDataController>;
    QentroGameplayScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                  std::shared_ptr<foundation::ILogService> logger,
                                  std::shared_ptr<screens::SceneDirector> sceneDirector,
                                  std::shared_ptr<screens::IScreenManager> screenManager,
                                  std::shared_ptr<game_template::QentroAdServiceWrapper> adService,
                                  std::shared_ptr<game_template::QentroSoundServices> soundServices,
                                  std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController,
                                  std::shared_ptr<game_template::QentroLevelDataController> levelDataController);

    virtual std::string AdPlacement() const { return "skip_level"; }
    // Nobody waits for it.
    virtual engine::Task<void> OnOpenHome();
    virtual void OnClickReplay() {}
    virtual void OnClickSkip() {}

    void OnViewReady() override;
    engine::Task<void> BindData() override;
    void Dispose() override;

    QentroGameplayScreen* GetView() const { return HasLiveView() ? View() : nullptr; }

protected:
    std::shared_ptr<screens::SceneDirector> SceneDirector;
    std::shared_ptr<screens::IScreenManager> ScreenManager;
    std::shared_ptr<game_template::QentroAdServiceWrapper> adService;
    std::shared_ptr<game_template::QentroSoundServices> SoundServices;
    std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController;
    std::shared_ptr<game_template::QentroLevelDataController> levelDataController;
};

} // namespace template_screens

/*
 * Drives the in-level HUD: it wires the buttons once the view is ready, fills in the level label
 * on binding and releases the skip button at the end. The skip button is handled in three stages:
 * OnViewReady gives it the ad service, BindData the placement, and Dispose ends it. Home opens
 * another screen by name, while replay and skip lead to virtual hooks for a derived presenter.
 */
#include "template_screens/gameplay/QentroGameplayScreenPresenter.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "screens/manager/IScreenManager.h"
#include "screens/manager/SceneDirector.h"
#include "screens/views/ScreenInfoAttribute.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/smallservices/QentroSoundServices.h"
#include "template/data/LevelData.h"
#include "template_screens/base/PresenterByName.h"

#include <utility>

namespace template_screens {

// Inside the parentheses a name such as adService means the parameter, which hides the member of
// the same name, so the move takes from the argument.
QentroGameplayScreenPresenter::QentroGameplayScreenPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logger,
    std::shared_ptr<screens::SceneDirector> sceneDirector, std::shared_ptr<screens::IScreenManager> screenManager,
    std::shared_ptr<game_template::QentroAdServiceWrapper> adService,
    std::shared_ptr<game_template::QentroSoundServices> soundServices,
    std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController,
    std::shared_ptr<game_template::QentroLevelDataController> levelDataController)
    : QentroBaseScreenPresenter(std::move(signalBus), std::move(logger)), SceneDirector(std::move(sceneDirector)),
      ScreenManager(std::move(screenManager)), adService(std::move(adService)), SoundServices(std::move(soundServices)),
      inventoryDataController(std::move(inventoryDataController)), levelDataController(std::move(levelDataController)) {}

// An override must call this one, or the buttons stay without listeners.
void QentroGameplayScreenPresenter::OnViewReady() {
    QentroBaseScreenPresenter::OnViewReady();
    auto* view = View();
    if (auto* skip = view->BtnSkip()) {
        skip->OnViewReady(adService);
        skip->OnClick().Add([this] { OnClickSkip(); });
    }
    // The listener is not a coroutine and cannot await, so Forget() lets the task run by itself.
    if (auto* home = view->BtnHome()) home->OnClick().Add([this] { OnOpenHome().Forget(); });
    if (auto* replay = view->BtnReplay()) replay->OnClick().Add([this] { OnClickReplay(); });
}

engine::Task<void> QentroGameplayScreenPresenter::BindData() {
    auto* view = View();
    // AdPlacement() is virtual and asked at each binding, so a derived presenter's placement is
    // the one used.
    if (auto* skip = view->BtnSkip()) skip->BindData(AdPlacement());
    if (auto* label = view->LevelText()) {
        // Needs a current level: the record is used without a null test. Level 12 gives the text
        // "Level 12".
        label->SetText("Level " + std::to_string(levelDataController->GetCurrentLevelData()->Level));
    }
    // Makes this a coroutine although it awaits nothing; the returned task carries no value.
    co_return;
}

engine::Task<void> QentroGameplayScreenPresenter::OnOpenHome() {
    co_await OpenPresenterByName(*ScreenManager, HomeTapToPlayScreenPresenter);
}

void QentroGameplayScreenPresenter::Dispose() {
    // View() is asked only after this test, so disposing a presenter whose view is gone does
    // nothing.
    if (!HasLiveView()) return;
    if (auto* skip = View()->BtnSkip()) skip->Dispose();
}

ENGINE_REGISTER_TYPE(QentroGameplayScreenPresenter, "Qentro.") {
    module.Class<QentroGameplayScreenPresenter>(names).Attribute(screens::ScreenInfoAttribute("QentroGameplayScreen"));
    engine::di::Injectable<QentroGameplayScreenPresenter>();
}

} // namespace template_screens

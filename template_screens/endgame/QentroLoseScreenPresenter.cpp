/*
 * Runs the lose screen from wiring to release. OnViewReady connects the buttons and gives the skip
 * button its ad service, BindData gives that button its placement and plays the lose sound, and
 * Dispose releases it. Each button may be missing from the template, so each is tested before use.
 */
#include "template_screens/endgame/QentroLoseScreenPresenter.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "screens/views/ScreenInfoAttribute.h"
#include "screens/manager/IScreenManager.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/smallservices/QentroSoundServices.h"
#include "template_screens/base/PresenterByName.h"
#include "template_screens/endgame/EndGameScreens.h"

#include <utility>

namespace template_screens {

// Parameters and members share names: inside the parentheses the parameter is meant, and it is
// empty after the move, so any code added to the body must not read the plain name.
QentroLoseScreenPresenter::QentroLoseScreenPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logger,
    std::shared_ptr<game_template::QentroAdServiceWrapper> adService,
    std::shared_ptr<game_template::QentroSoundServices> soundServices, std::shared_ptr<screens::IScreenManager> screenManager,
    std::shared_ptr<game_template::QentroInventoryDataController> inventoryDataController)
    : QentroBaseScreenPresenter(std::move(signalBus), std::move(logger)), adService(std::move(adService)),
      SoundServices(std::move(soundServices)), ScreenManager(std::move(screenManager)),
      inventoryDataController(std::move(inventoryDataController)) {}

void QentroLoseScreenPresenter::OnViewReady() {
    QentroBaseScreenPresenter::OnViewReady();
    auto* view = View();
    // The service is copied, not moved, because the presenter keeps its own pointer for derived
    // classes.
    if (auto* skip = view->GetSkipButton()) skip->OnViewReady(adService);
    if (auto* home = view->GetHomeButton()) home->OnClick().Add([this] { OnClickHome(); });
    if (auto* replay = view->GetReplayButton()) replay->OnClick().Add([this] { OnClickReplay(); });
    if (auto* skip = view->GetSkipButton()) skip->OnClick().Add([this] { OnClickSkip(); });
}

engine::Task<void> QentroLoseScreenPresenter::BindData() {
    // The placement is asked for at each binding and not stored, so an override may answer
    // differently from one showing to the next.
    if (auto* skip = View()->GetSkipButton()) skip->BindData(AdPlacement());
    SoundServices->PlaySoundLose();
    co_return;
}

// HomeSimpleScreenPresenter is a string constant, not a class, so the screen is found by name. The
// opening is not awaited because a click handler returns void.
void QentroLoseScreenPresenter::OnClickHome() { OpenPresenterByName(*ScreenManager, HomeSimpleScreenPresenter).Forget(); }

void QentroLoseScreenPresenter::Dispose() {
    QentroBaseScreenPresenter::Dispose();
    // The view may already be gone at this point, and View() is read just after this test; without
    // a live view the skip button is left alone.
    if (!HasLiveView()) return;
    if (auto* skip = View()->GetSkipButton()) skip->Dispose();
}

ENGINE_REGISTER_TYPE(QentroLoseScreenPresenter, "Qentro.") {
    module.Class<QentroLoseScreenPresenter>(names).Attribute(screens::ScreenInfoAttribute("QentroLoseScreenView"));
    engine::di::Injectable<QentroLoseScreenPresenter>();
}

} // namespace template_screens

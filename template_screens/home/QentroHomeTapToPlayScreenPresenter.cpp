/*
 * Opens the tap-to-play home screen and wires its buttons only after the opening is done.
 * OnViewReady starts ReadyAsync, which runs the base class's step, awaits the opening, checks that
 * presenter and view are still there and then adds the listeners. Clicks open other screens by
 * their registered names.
 */
#include "template_screens/home/QentroHomeTapToPlayScreenPresenter.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "screens/views/ScreenInfoAttribute.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/smallservices/QentroSoundServices.h"
#include "template_screens/home/ScreenByName.h"

namespace template_screens {

QentroHomeTapToPlayScreenPresenter::QentroHomeTapToPlayScreenPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logger,
    std::shared_ptr<screens::IScreenManager> screenManager,
    std::shared_ptr<game_template::QentroInventoryDataController>,
    std::shared_ptr<game_template::QentroSoundServices> soundServices)
    : QentroBaseScreenPresenter(std::move(signalBus), std::move(logger)), ScreenManager(std::move(screenManager)),
      QentroSoundServices(std::move(soundServices)) {}

engine::Task<void> QentroHomeTapToPlayScreenPresenter::BindData() { co_return; }

// Returns void and cannot await, so its return does not mean that the view is open or the buttons
// wired.
void QentroHomeTapToPlayScreenPresenter::OnViewReady() { ReadyAsync().Forget(); }

engine::Task<void> QentroHomeTapToPlayScreenPresenter::ReadyAsync() {
    QentroBaseScreenPresenter::OnViewReady();
    // Taken before the await, while the presenter is still there. Afterwards even calling
    // weak_from_this() would touch an object that may have been destroyed.
    const std::weak_ptr<screens::IScreenPresenter> self = weak_from_this();
    auto open = OpenViewAsync();
    co_await open;
    // The order matters: HasLiveView() is a member call, so it may run only once self has shown
    // that the presenter exists. The view can also have gone during the opening, and the code
    // below needs it.
    if (self.expired() || !HasLiveView()) co_return;
    QentroHomeTapToPlayScreenView* view = View();
    // Tap-to-play and shop are used without a null test and must be in the view; the settings
    // button may be missing.
    view->TaptoplayButton.Get()->OnClick().Add([this, self] {
        if (!self.expired()) OnClickTapToPlayButton();
    });
    view->ShopButton.Get()->OnClick().Add([this, self] {
        if (!self.expired()) OnClickShopButton();
    });
    if (engine::ui::Button* setting = view->SettingButtonView.TryGet()) {
        setting->OnClick().Add([this, self] {
            if (!self.expired()) OpenScreenByName(*ScreenManager, *Logger(), SettingPopupPresenter);
        });
    }
}

void QentroHomeTapToPlayScreenPresenter::OnClickShopButton() {
    OpenScreenByName(*ScreenManager, *Logger(), CollectionScreenPresenter);
}

void QentroHomeTapToPlayScreenPresenter::OnClickTapToPlayButton() {
    OpenScreenByName(*ScreenManager, *Logger(), GameplayScreenPresenter);
}

ENGINE_REGISTER_TYPE(QentroHomeTapToPlayScreenPresenter, "Qentro.") {
    module.Class<QentroHomeTapToPlayScreenPresenter>(names).Attribute(
        screens::ScreenInfoAttribute("QentroHomeTapToPlayScreenView"));
    engine::di::Injectable<QentroHomeTapToPlayScreenPresenter>();
}

} // namespace template_screens

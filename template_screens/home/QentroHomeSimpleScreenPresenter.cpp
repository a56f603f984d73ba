/*
 * Connects the simple home screen's buttons to their actions and, if the feature setting asks for
 * it, opens the view. Play, level and shop clicks end in virtual hooks that a derived presenter
 * overrides, while the settings button opens its popup by name without a hook.
 */
#include "template_screens/home/QentroHomeSimpleScreenPresenter.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "screens/views/ScreenInfoAttribute.h"
#include "template/config/GameFeaturesSetting.h"
#include "template_screens/home/ScreenByName.h"

namespace template_screens {

QentroHomeSimpleScreenPresenter::QentroHomeSimpleScreenPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logger,
    std::shared_ptr<screens::IScreenManager> screenManager,
    std::shared_ptr<game_template::GameFeaturesSetting> gameFeaturesSetting)
    : QentroBaseScreenPresenter(std::move(signalBus), std::move(logger)), ScreenManager(std::move(screenManager)),
      gameFeaturesSetting(std::move(gameFeaturesSetting)) {}

engine::Task<void> QentroHomeSimpleScreenPresenter::BindData() { co_return; }

void QentroHomeSimpleScreenPresenter::OnViewReady() {
    QentroBaseScreenPresenter::OnViewReady();
    // The opening is started and not awaited, so the wiring below goes on whether or not it has
    // finished. With the setting off, this method leaves the view unopened.
    if (gameFeaturesSetting->enableInitHomeScreenManually) OpenViewAsync().Forget();
    // The listeners hold a weak reference, so they do not keep the presenter alive, and a click
    // after its end is dropped. This works only for a presenter owned by a shared_ptr; otherwise
    // the reference is empty and each click is ignored.
    const std::weak_ptr<screens::IScreenPresenter> self = weak_from_this();
    QentroHomeSimpleScreenView* view = View();
    // Play is used without a null test, so the view must have it. The other three buttons are
    // tested and may be left out.
    view->PlayButton.Get()->OnClick().Add([this, self] {
        if (!self.expired()) OnClickPlay();
    });
    if (engine::ui::Button* level = view->LevelButton.TryGet()) {
        level->OnClick().Add([this, self] {
            if (!self.expired()) OnClickLevel();
        });
    }
    if (engine::ui::Button* shop = view->ShopButton.TryGet()) {
        shop->OnClick().Add([this, self] {
            if (!self.expired()) OnClickShop();
        });
    }
    if (engine::ui::Button* setting = view->SettingButtonView.TryGet()) {
        setting->OnClick().Add([this, self] {
            if (!self.expired()) OpenScreenByName(*ScreenManager, *Logger(), SettingPopupPresenter);
        });
    }
}

void QentroHomeSimpleScreenPresenter::OnClickLevel() {}

void QentroHomeSimpleScreenPresenter::OnClickShop() {}

void QentroHomeSimpleScreenPresenter::OnClickPlay() {}

ENGINE_REGISTER_TYPE(QentroHomeSimpleScreenPresenter, "Qentro.") {
    module.Class<QentroHomeSimpleScreenPresenter>(names).Attribute(screens::ScreenInfoAttribute("QentroHomeSimpleScreenView"));
    engine::di::Injectable<QentroHomeSimpleScreenPresenter>();
}

} // namespace template_screens

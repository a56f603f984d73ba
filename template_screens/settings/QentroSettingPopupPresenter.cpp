/*
 * Connects the setting switches of the popup to the setting controller. OnViewReady attaches the
 * tap handlers, BindData paints the first state, and a tap flips one setting in the controller and
 * then repaints through InitButton. No copy of a setting is held here, so the controller must be
 * changed before the repaint.
 */
#include "template_screens/settings/QentroSettingPopupPresenter.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "screens/views/PopupInfoAttribute.h"
#include "template/controllers/QentroSettingDataController.h"

#include <utility>

namespace template_screens {

QentroSettingPopupPresenter::QentroSettingPopupPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logger,
    std::shared_ptr<game_template::QentroSettingDataController> settingDataController)
    : QentroBasePopupPresenter(std::move(signalBus), std::move(logger)),
      settingDataController(std::move(settingDataController)) {}

void QentroSettingPopupPresenter::OnViewReady() {
    QentroBasePopupPresenter::OnViewReady();
    auto* view = View();
    // The view may outlive this presenter: a tap then reaches nothing.
    const auto connect = [this](QentroOnOffButton* button, void (QentroSettingPopupPresenter::*handler)()) {
        // A strong pointer stored in the button would keep the presenter alive as long as the
        // view. The locked pointer lives until the handler returns, so the presenter cannot be
        // destroyed halfway through it.
        button->Button()->OnClick().Add([weak = weak_from_this(), this, handler] {
            if (auto alive = weak.lock()) (this->*handler)();
        });
    };
    // The handlers are virtual, so a call through these member pointers reaches a subclass's
    // override.
    connect(view->SoundButton.Get(), &QentroSettingPopupPresenter::OnClickSoundButton);
    connect(view->MusicButton.Get(), &QentroSettingPopupPresenter::OnClickMusicButton);
    connect(view->VibrationButton.Get(), &QentroSettingPopupPresenter::OnVibrationButton);
}

engine::Task<void> QentroSettingPopupPresenter::BindData() {
    InitButton();
    // Nothing is awaited; co_return is what makes this body a coroutine.
    co_return;
}

void QentroSettingPopupPresenter::InitButton() {
    auto* view = View();
    view->SoundButton.Get()->SetOnOff(settingDataController->IsSoundOn());
    view->MusicButton.Get()->SetOnOff(settingDataController->IsMusicOn());
    view->VibrationButton.Get()->SetOnOff(settingDataController->IsVibrationOn());
}

void QentroSettingPopupPresenter::OnClickSoundButton() {
    settingDataController->SetSoundOnOff();
    InitButton();
}

void QentroSettingPopupPresenter::OnClickMusicButton() {
    settingDataController->SetMusicOnOff();
    InitButton();
}

void QentroSettingPopupPresenter::OnVibrationButton() {
    settingDataController->SetVibrationOnOff();
    InitButton();
}

ENGINE_REGISTER_TYPE(QentroSettingPopupPresenter, "Qentro.") {
    module.Class<QentroSettingPopupPresenter>(names).Attribute(
        screens::PopupInfoAttribute("QentroSettingPopupView", true, true, false));
    engine::di::Injectable<QentroSettingPopupPresenter>();
}

} // namespace template_screens

/*
 * Connects three setting switches and a close button to the settings controller. The switch
 * listeners are added when the view is ready, whereas binding loads the current values into the
 * switches and subscribes the close button. A tap then goes through a virtual handler to the
 * controller, which holds the settings.
 */
#include "template_screens/settings/QentroBlendButtonSettingPopupPresenter.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"
#include "screens/views/PopupInfoAttribute.h"
#include "template/controllers/QentroSettingDataController.h"

#include <utility>

namespace template_screens {

QentroBlendButtonSettingPopupPresenter::QentroBlendButtonSettingPopupPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logger,
    std::shared_ptr<game_template::QentroSettingDataController> settingDataController)
    : BasePopupPresenter(std::move(signalBus), std::move(logger)), settingDataController(std::move(settingDataController)) {}

void QentroBlendButtonSettingPopupPresenter::OnViewReady() {
    BasePopupPresenter::OnViewReady();
    auto* view = View();
    // The view may outlive this presenter: a tap then reaches nothing.
    const auto connect = [this](QentroBlendButton* button, void (QentroBlendButtonSettingPopupPresenter::*handler)()) {
        // The weak pointer is locked before the bare this is used, and the lock keeps the
        // presenter alive while the handler runs. Calling through the member pointer still reaches
        // a subclass's override.
        button->Button()->OnClick().Add([weak = weak_from_this(), this, handler] {
            if (auto alive = weak.lock()) (this->*handler)();
        });
    };
    connect(view->BtnMusic.Get(), &QentroBlendButtonSettingPopupPresenter::OnClickMusicButton);
    connect(view->BtnSound.Get(), &QentroBlendButtonSettingPopupPresenter::OnClickSoundButton);
    connect(view->BtnVibration.Get(), &QentroBlendButtonSettingPopupPresenter::OnClickVibrationButton);
}

engine::Task<void> QentroBlendButtonSettingPopupPresenter::BindData() {
    auto* view = View();
    // Each switch has to start from the stored value, because a later tap carries no value: switch
    // and setting each flip on their own, and stay in step only if they began alike.
    view->BtnMusic.Get()->Init(settingDataController->IsMusicOn());
    view->BtnSound.Get()->Init(settingDataController->IsSoundOn());
    view->BtnVibration.Get()->Init(settingDataController->IsVibrationOn());
    // Scoped to this opening, so openings do not stack close listeners.
    subscriptions.Add(view->BtnClose.Get()->OnClick().Subscribe([weak = weak_from_this(), this] {
        if (auto alive = weak.lock()) CloseView();
    }));
    co_return;
}

void QentroBlendButtonSettingPopupPresenter::OnClickMusicButton() { settingDataController->SetMusicOnOff(); }

void QentroBlendButtonSettingPopupPresenter::OnClickSoundButton() { settingDataController->SetSoundOnOff(); }

void QentroBlendButtonSettingPopupPresenter::OnClickVibrationButton() { settingDataController->SetVibrationOnOff(); }

ENGINE_REGISTER_TYPE(QentroBlendButtonSettingPopupPresenter, "Qentro.") {
    module.Class<QentroBlendButtonSettingPopupPresenter>(names).Attribute(
        screens::PopupInfoAttribute("QentroBlendButtonSettingPopupView", true, false, false));
    // Makes the popup available to the injection container, which supplies the constructor's
    // services as listed in Dependencies.
    engine::di::Injectable<QentroBlendButtonSettingPopupPresenter>();
}

} // namespace template_screens

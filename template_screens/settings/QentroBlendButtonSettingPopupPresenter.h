#pragma once

#include "engine/di/Deps.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "template/controllers/QentroSettingDataController.h"
#include "screens/presenters/BasePopupPresenter.h"
#include "template_screens/settings/QentroBlendButtonSettingPopupView.h"

#include <memory>

namespace template_screens {

// The blend-style settings popup (template "QentroBlendButtonSettingPopupView"), untracked. The
// switches are set from the controller at each opening; after that each one slides itself on a
// tap while the presenter toggles its setting.
class QentroBlendButtonSettingPopupPresenter : public screens::BasePopupPresenter<QentroBlendButtonSettingPopupView> {
public:
    using Dependencies =
        engine::di::Deps<foundation::SignalBus, foundation::ILogService, game_template::QentroSettingDataController>;
    QentroBlendButtonSettingPopupPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                           std::shared_ptr<foundation::ILogService> logger,
                                           std::shared_ptr<game_template::QentroSettingDataController> settingDataController);

    void OnViewReady() override;
    engine::Task<void> BindData() override;

    QentroBlendButtonSettingPopupView* GetView() const { return HasLiveView() ? View() : nullptr; }

protected:
    virtual void OnClickMusicButton();
    virtual void OnClickSoundButton();
    virtual void OnClickVibrationButton();

    std::shared_ptr<game_template::QentroSettingDataController> settingDataController;
};

} // namespace template_screens

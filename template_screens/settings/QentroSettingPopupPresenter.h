#pragma once

#include "engine/di/Deps.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "template/controllers/QentroSettingDataController.h"
#include "template_screens/base/QentroBasePopupPresenter.h"
#include "template_screens/settings/QentroSettingPopupView.h"

#include <memory>

namespace template_screens {

// The settings popup (template "QentroSettingPopupView"): each switch toggles its setting and all
// three are redrawn from the controller, so they always show what is stored.
class QentroSettingPopupPresenter : public QentroBasePopupPresenter<QentroSettingPopupView> {
public:
    using Dependencies =
        engine::di::Deps<foundation::SignalBus, foundation::ILogService, game_template::QentroSettingDataController>;
    QentroSettingPopupPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                std::shared_ptr<foundation::ILogService> logger,
                                std::shared_ptr<game_template::QentroSettingDataController> settingDataController);

    void OnViewReady() override;
    engine::Task<void> BindData() override;

    QentroSettingPopupView* GetView() const { return HasLiveView() ? View() : nullptr; }

protected:
    virtual void InitButton();
    virtual void OnClickSoundButton();
    virtual void OnClickMusicButton();
    virtual void OnVibrationButton();

    std::shared_ptr<game_template::QentroSettingDataController> settingDataController;
};

} // namespace template_screens

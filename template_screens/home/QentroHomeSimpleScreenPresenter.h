#pragma once

#include "engine/di/Deps.h"
#include "screens/manager/IScreenManager.h"
#include "template/config/GameFeaturesSetting.h"
#include "template_screens/base/QentroBaseScreenPresenter.h"
#include "template_screens/home/QentroHomeSimpleScreenView.h"

#include <memory>

namespace template_screens {

// The simple home screen (template "QentroHomeSimpleScreenView"). What play, level and shop do is
// a game's: the template's hooks are empty. With the feature setting enableInitHomeScreenManually
// it opens itself as soon as its view is ready.
class QentroHomeSimpleScreenPresenter : public QentroBaseScreenPresenter<QentroHomeSimpleScreenView> {
public:
    static constexpr const char* SettingPopupPresenter = "QentroSettingPopupPresenter";

    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService, screens::IScreenManager,
                                          game_template::GameFeaturesSetting>;
    QentroHomeSimpleScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                    std::shared_ptr<foundation::ILogService> logger,
                                    std::shared_ptr<screens::IScreenManager> screenManager,
                                    std::shared_ptr<game_template::GameFeaturesSetting> gameFeaturesSetting);

    engine::Task<void> BindData() override;
    void OnViewReady() override;

    virtual void OnClickLevel();
    virtual void OnClickShop();
    virtual void OnClickPlay();

    const std::shared_ptr<screens::IScreenManager> ScreenManager;

protected:
    std::shared_ptr<game_template::GameFeaturesSetting> gameFeaturesSetting;
};

} // namespace template_screens

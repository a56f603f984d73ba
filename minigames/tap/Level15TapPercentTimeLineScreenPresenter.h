#pragma once

#include "engine/di/Deps.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "minigames/tap/Level15TapPercentTimeLineModel.h"
#include "minigames/tap/Level15TapPercentTimeLinePopupView.h"
#include "template_screens/base/QentroBasePopupPresenter.h"

#include <memory>

namespace minigames {

// The lucky bar of levels 15 and 24: a tap adds the arrow's zone value to a running percentage
// (0 to 100), counts the bar up to it, hides the bar and reports the percentage.
class Level15TapPercentTimeLineScreenPresenter
    : public template_screens::QentroBasePopupPresenter<Level15TapPercentTimeLinePopupView,
                                                        Level15TapPercentTimeLineModel> {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService>;
    Level15TapPercentTimeLineScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                             std::shared_ptr<foundation::ILogService> logService);

    // From 0, the bar shown when the model asks, the lucky bar shown.
    engine::Task<void> BindData(std::shared_ptr<Level15TapPercentTimeLineModel> screenModel) override;
    void SetActiveLuckyBar(bool show);
    void OnClickBtnTimeline();

    int CurrentProgressValue() const { return currentProgressValue; }

private:
    std::shared_ptr<Level15TapPercentTimeLineModel> model;
    int currentProgressValue = 0;
};

} // namespace minigames

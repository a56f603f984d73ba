#pragma once

#include "engine/di/Deps.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "minigames/pick/ChooseDressPopupModel.h"
#include "minigames/pick/ChooseDressPopupView.h"
#include "screens/presenters/BasePopupPresenter.h"

#include <memory>

namespace minigames {

// The dress level's popup (template "ChooseDressPopupView"). The buttons show only while an
// outfit waits for its verdict: a press hides both, so one outfit cannot be judged twice.
class ChooseDressPopupPresenter : public screens::BasePopupPresenter<ChooseDressPopupView, ChooseDressPopupModel> {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService>;
    ChooseDressPopupPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                              std::shared_ptr<foundation::ILogService> logService);

    engine::Task<void> BindData(std::shared_ptr<ChooseDressPopupModel> screenModel) override;
    void OnViewReady() override;
    void SetButtonStatus(bool status);
};

} // namespace minigames

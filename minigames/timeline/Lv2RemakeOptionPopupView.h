#pragma once

#include "engine/di/Deps.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "minigames/timeline/Lv2RemakeOptionModel.h"
#include "minigames/timeline/Lv2RemakeOptionView.h"
#include "template_screens/base/QentroBasePopupPresenter.h"

#include <memory>

namespace minigames {

// The presenter of level 2's own option screen (named as a view, as it always was). It has no view
// key, so the screen manager cannot open it, and it binds nothing.
class Lv2RemakeOptionPopupView
    : public template_screens::QentroBasePopupPresenter<Lv2RemakeOptionView, Lv2RemakeOptionModel> {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService>;
    Lv2RemakeOptionPopupView(std::shared_ptr<foundation::SignalBus> signalBus,
                             std::shared_ptr<foundation::ILogService> logService);

    engine::Task<void> BindData(std::shared_ptr<Lv2RemakeOptionModel> model) override;
};

} // namespace minigames

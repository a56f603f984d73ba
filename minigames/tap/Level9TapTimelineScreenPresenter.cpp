/*
 * Connects the tap button to the model's callback and does nothing else; whether a tap counts is
 * decided by the level behind the callback.
 */
#include "minigames/tap/Level9TapTimelineScreenPresenter.h"

#include "engine/types/RegisterType.h"
#include "screens/views/ScreenInfoAttribute.h"

#include <utility>

namespace minigames {

Level9TapTimelineScreenPresenter::Level9TapTimelineScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                                                   std::shared_ptr<foundation::ILogService> logService)
    : QentroBaseScreenPresenter(std::move(signalBus), std::move(logService)) {}

engine::Task<void> Level9TapTimelineScreenPresenter::BindData(std::shared_ptr<Level9TapTimelineModel> screenModel) {
    auto& clicked = View()->btnClickTimeline->OnClick();
    clicked.Clear();
    // The handler shares ownership of the model, so the callback lives as long as the handler does
    // and the presenter needs no field for it.
    clicked.Add([screenModel] {
        if (screenModel->OnClickBtnTimeline) screenModel->OnClickBtnTimeline();
    });
    co_return;
}

ENGINE_REGISTER_TYPE(Level9TapTimelineScreenPresenter, "Lumbrix.") {
    module.Class<Level9TapTimelineScreenPresenter>(names).Attribute(
        screens::ScreenInfoAttribute("Level9TapTimelineScreenView"));
}

} // namespace minigames

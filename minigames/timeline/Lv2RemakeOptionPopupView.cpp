/*
 * Passes the signal bus and log service to the popup base and registers the presenter's type.
 */
#include "minigames/timeline/Lv2RemakeOptionPopupView.h"

#include "engine/types/RegisterType.h"

#include <utility>

namespace minigames {

Lv2RemakeOptionPopupView::Lv2RemakeOptionPopupView(std::shared_ptr<foundation::SignalBus> signalBus,
                                                   std::shared_ptr<foundation::ILogService> logService)
    : QentroBasePopupPresenter(std::move(signalBus), std::move(logService)) {}

// A coroutine that finishes without reading the model, so a null one is fine here.
engine::Task<void> Lv2RemakeOptionPopupView::BindData(std::shared_ptr<Lv2RemakeOptionModel> /*model*/) { co_return; }

ENGINE_REGISTER_TYPE(Lv2RemakeOptionPopupView, "Lumbrix.") { module.Class<Lv2RemakeOptionPopupView>(names); }

} // namespace minigames

#pragma once

#include "engine/di/Deps.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "minigames/chat/PopupPreviewImageScreenModel.h"
#include "minigames/chat/PopupPreviewImageScreenView.h"
#include "template_screens/base/QentroBasePopupPresenter.h"

#include <memory>

namespace minigames {

// The unlocked chat picture, full size, on the overlay. A close tap closes it, then runs the
// model's OnCloseView.
class PopupPreviewImageScreenPresenter
    : public template_screens::QentroBasePopupPresenter<PopupPreviewImageScreenView, PopupPreviewImageScreenModel> {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService>;
    PopupPreviewImageScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                     std::shared_ptr<foundation::ILogService> logService);

    engine::Task<void> BindData(std::shared_ptr<PopupPreviewImageScreenModel> screenModel) override;
};

} // namespace minigames

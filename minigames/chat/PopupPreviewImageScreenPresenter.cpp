/*
 * Shows one picture full size and passes on its close. Each bind gives the close button two
 * listeners, the first closing the popup and the second running the model's callback; after an ad
 * reply that callback is what lets the chat continue.
 */
#include "minigames/chat/PopupPreviewImageScreenPresenter.h"

#include "engine/types/RegisterType.h"
#include "screens/views/PopupInfoAttribute.h"

#include <utility>

namespace minigames {

PopupPreviewImageScreenPresenter::PopupPreviewImageScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                                                   std::shared_ptr<foundation::ILogService> logService)
    : QentroBasePopupPresenter(std::move(signalBus), std::move(logService)) {}

engine::Task<void> PopupPreviewImageScreenPresenter::BindData(std::shared_ptr<PopupPreviewImageScreenModel> screenModel) {
    auto& clicked = View()->BtnClose->OnClick();
    // Without this, listeners from an earlier bind would stay on the button, and one tap would run
    // the old callback as well.
    clicked.Clear();
    clicked.Add([this] { CloseView(); });
    // The model of this opening, held: a later opening brings its own.
    clicked.Add([screenModel] {
        if (screenModel->OnCloseView) screenModel->OnCloseView();
    });
    View()->PreviewImage->SetSprite(screenModel->PreviewSprite);
    co_return;
}

ENGINE_REGISTER_TYPE(PopupPreviewImageScreenPresenter, "Lumbrix.") {
    module.Class<PopupPreviewImageScreenPresenter>(names).Attribute(
        screens::PopupInfoAttribute("PopupPreviewImageScreenView", true, true, true));
}

} // namespace minigames

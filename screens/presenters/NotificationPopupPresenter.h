#pragma once

#include "engine/di/Deps.h"
#include "engine/scene/Ref.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "screens/presenters/BasePopupPresenter.h"
#include "screens/presenters/NotificationPopupModel.h"
#include "screens/views/NotificationPopupUIView.h"

#include <memory>

namespace screens {

// The stock popup for a notice or a yes/no question, opened with a model:
// OpenScreen<NotificationPopupPresenter, NotificationPopupModel>(model). An overlay popup
// (registered with PopupInfoAttribute("UIPopupNotice", true, false, true)).
//
// Its buttons are connected once per view and act only while the popup is open, so neither a
// re-open nor a second tap during the close can run a model's action twice. Every button closes
// the popup first; the model's actions then run in the tap's frame, before the close ends.
class NotificationPopupPresenter : public BasePopupPresenter<NotificationPopupUIView, NotificationPopupModel> {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService, foundation::IAudioService>;

    NotificationPopupPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                               std::shared_ptr<foundation::ILogService> logService,
                               std::shared_ptr<foundation::IAudioService> audioManager);

    engine::Task<void> BindData(std::shared_ptr<NotificationPopupModel> popupModel) override;

    // The cancel button: a click, the close started, then the model's CloseAction and CancelAction.
    void CloseView() override;
    // The close path, then the model's OkAction.
    void OkAction();
    // The close path, then the model's OkNoticeAction.
    void OkNoticeAction();

protected:
    void Init();
    void SetNotificationContent();
    void SwitchMode();

private:
    // The button handlers: a popup that is not open (closed, hidden, or closing) ignores taps.
    void OnButton(void (NotificationPopupPresenter::*handler)());
    // Plays the click, starts the close and runs CloseAction and CancelAction of `model`.
    void RunClosePath(const std::shared_ptr<NotificationPopupModel>& model);

    std::shared_ptr<foundation::IAudioService> audioManager;
    // The view whose buttons are connected.
    engine::Ref<NotificationPopupUIView> connectedView_;
};

} // namespace screens

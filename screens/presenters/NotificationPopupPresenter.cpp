/*
 * Fills the popup's view from its model and turns button taps into the model's callbacks. BindData
 * connects the buttons, writes the texts and picks the visible group, in that order. A tap goes
 * through OnButton to a handler, which copies Model, runs the shared close path and then its own
 * action, if it has one.
 */
#include "screens/presenters/NotificationPopupPresenter.h"

#include "engine/types/RegisterType.h"
#include "screens/views/PopupInfoAttribute.h"

#include <utility>

namespace screens {

namespace {

void PlayClick(foundation::IAudioService& audio) { audio.PlaySound("button_click", false, 1.0f, 1.0f, false); }

// A model may leave a callback unset; calling an empty std::function would throw
// std::bad_function_call.
void InvokeIfSet(const std::function<void()>& action) {
    if (action) action();
}

} // namespace

NotificationPopupPresenter::NotificationPopupPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                                       std::shared_ptr<foundation::ILogService> logService,
                                                       std::shared_ptr<foundation::IAudioService> audioManager)
    : BasePopupPresenter(std::move(signalBus), std::move(logService)), audioManager(std::move(audioManager)) {}

engine::Task<void> NotificationPopupPresenter::BindData(std::shared_ptr<NotificationPopupModel> /*popupModel*/) {
    // The base has stored the model in Model already.
    Init();
    SetNotificationContent();
    SwitchMode();
    co_return;
}

void NotificationPopupPresenter::Init() {
    auto* view = View();
    // Binding a new model to the same view stops here, so three opens on one view still leave one
    // listener per button. A different view gets its own listeners.
    if (connectedView_.TryGet() == view) return;
    connectedView_ = view;
    auto connect = [this](engine::ui::Button* button, void (NotificationPopupPresenter::*handler)()) {
        if (button == nullptr) return;
        // The view may outlive this presenter: a tap then reaches nothing.
        button->OnClick().Add([weak = weak_from_this(), this, handler] {
            // The locked pointer also keeps the presenter alive until the handler returns, even if
            // a callback drops its last other owner.
            if (auto alive = weak.lock()) OnButton(handler);
        });
    };
    connect(view->BtnOk(), &NotificationPopupPresenter::OkAction);
    connect(view->BtnOkNotice(), &NotificationPopupPresenter::OkNoticeAction);
    connect(view->BtnCancel(), &NotificationPopupPresenter::CloseView);
}

void NotificationPopupPresenter::SetNotificationContent() {
    auto* view = View();
    if (auto* title = view->TxtTitle()) title->SetText(Model->Title);
    if (auto* content = view->TxtContent()) content->SetText(Model->Content);
}

void NotificationPopupPresenter::SwitchMode() {
    auto* view = View();
    // Both groups are set on every bind, since a reused view may still show the previous model's
    // group: Option turns notice on and close off, Close the reverse.
    if (auto* notice = view->NoticeObj()) notice->SetActive(Model->Type == NotificationType::Option);
    if (auto* close = view->CloseObj()) close->SetActive(Model->Type == NotificationType::Close);
}

void NotificationPopupPresenter::OnButton(void (NotificationPopupPresenter::*handler)()) {
    if (GetScreenStatus() != ScreenStatus::Opened) return;
    (this->*handler)();
}

void NotificationPopupPresenter::RunClosePath(const std::shared_ptr<NotificationPopupModel>& model) {
    PlayClick(*audioManager);
    CloseViewAsync().Forget();
    if (model == nullptr) return;
    // These run for every button, so an OK tap calls CloseAction, CancelAction and OkAction, in
    // that order.
    InvokeIfSet(model->CloseAction);
    InvokeIfSet(model->CancelAction);
}

// Each handler holds the model it was pressed for: an action that re-opens this popup with a new
// model must not destroy the one still running.
void NotificationPopupPresenter::CloseView() {
    const auto model = Model;
    RunClosePath(model);
}

void NotificationPopupPresenter::OkAction() {
    const auto model = Model;
    RunClosePath(model);
    if (model != nullptr) InvokeIfSet(model->OkAction);
}

void NotificationPopupPresenter::OkNoticeAction() {
    const auto model = Model;
    RunClosePath(model);
    if (model != nullptr) InvokeIfSet(model->OkNoticeAction);
}

ENGINE_REGISTER_TYPE(NotificationPopupPresenter, "Corvale.") {
    module.Class<NotificationPopupPresenter>(names).Attribute(PopupInfoAttribute("UIPopupNotice", true, false, true));
}

} // namespace screens

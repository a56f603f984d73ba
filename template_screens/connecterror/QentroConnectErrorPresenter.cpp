/*
 * Switches the popup between its error and connecting looks and runs the reconnect check. A tap
 * starts a coroutine that waits on a per-frame predicate, then reports success or restores the
 * error look. Coroutine and predicate share one record, through which the result comes back. The
 * presenter or its view may go away during the wait, so both are tested before use afterwards.
 */
#include "template_screens/connecterror/QentroConnectErrorPresenter.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/runtime/Time.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"
#include "screens/views/PopupInfoAttribute.h"

#include <utility>

namespace template_screens {

namespace {

// What one check has seen, shared with the per-frame predicate.
struct ConnectCheck {
    // When the check began; the time-out counts from here.
    double time = 0.0;
    // A moment, not a span: when the flag was last read.
    double timeSinceLastConnectCheck = 0.0;
    bool isConnected = false;
};

} // namespace

QentroConnectErrorPresenter::QentroConnectErrorPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                                         std::shared_ptr<foundation::ILogService> logger,
                                                         std::shared_ptr<screens::IScreenManager> screenManager,
                                                         std::shared_ptr<game_template::IInternetService> internetService)
    : QentroBasePopupPresenter(std::move(signalBus), std::move(logger)), screenManager(std::move(screenManager)),
      internetService(std::move(internetService)) {}

void QentroConnectErrorPresenter::OnViewReady() {
    QentroBasePopupPresenter::OnViewReady();
    // The view may outlive this presenter: a tap then reaches nothing.
    View()->Reconnect.Get()->OnClick().Add([weak = weak_from_this(), this] {
        // The locked pointer also holds the presenter for the length of the call.
        if (auto alive = weak.lock()) OnClickReconnect();
    });
}

engine::Task<void> QentroConnectErrorPresenter::BindData(std::shared_ptr<game_template::QentroConnectErrorModel>) {
    UpdateContent(false);
    co_return;
}

void QentroConnectErrorPresenter::UpdateContent(bool isConnecting) {
    if (!HasLiveView()) return;
    auto* view = View();
    if (auto* message = view->Message.TryGet()) message->SetText(isConnecting ? ConnectingMessage() : ConnectErrorMessage());
    if (auto* label = view->ButtonText.TryGet()) {
        label->SetText(isConnecting ? ReconnectingButtonMessage() : ReconnectButtonMessage());
    }
    if (auto* button = view->Reconnect.TryGet()) button->SetInteractable(!isConnecting);
    UpdateImage(isConnecting);
}

void QentroConnectErrorPresenter::UpdateImage(bool isConnecting) {
    if (!HasLiveView()) return;
    if (auto* image = View()->ConnectingImage.TryGet()) image->GetSceneObject()->SetActive(isConnecting);
    if (auto* image = View()->ConnectErrorImage.TryGet()) image->GetSceneObject()->SetActive(!isConnecting);
}

void QentroConnectErrorPresenter::OnClickReconnect() { CheckConnection().Forget(); }

engine::Task<void> QentroConnectErrorPresenter::CheckConnection() {
    const std::weak_ptr<IScreenPresenter> self = weak_from_this();
    auto check = std::make_shared<ConnectCheck>();
    check->time = engine::Time::RealtimeSinceStartup();
    // Set back by 0.1, so the first read comes about 0.9 seconds after the tap. Started at 10.0,
    // this holds 9.9, and the first frame at or after 10.9 reads the flag.
    check->timeSinceLastConnectCheck = check->time - 0.1;
    // Also disables the button, so a second tap can't start another check during this one.
    UpdateContent(true);
    // Evaluated in each frame's update, on real time since start.
    auto connected = engine::WaitUntil(
        [check, internet = internetService, timeout = CheckTimeout()] {
            const double now = engine::Time::RealtimeSinceStartup();
            if (now - check->timeSinceLastConnectCheck >= 1.0) {
                check->isConnected = internet->IsInternetAvailable();
                check->timeSinceLastConnectCheck = now;
            }
            // The flag is read before the time is tested, so a success in the last frame still
            // counts.
            return check->isConnected || now - check->time > timeout;
        },
        engine::LoopTiming::Update);
    co_await connected;
    // Must come before any use of a member: the presenter may have ended during the wait.
    if (self.expired()) co_return;
    if (check->isConnected) {
        OnConnectSuccess();
    } else {
        UpdateContent(false);
    }
}

void QentroConnectErrorPresenter::OnConnectSuccess() {
    // The action runs while the popup is still open; without a model or an action the popup just
    // closes.
    if (Model != nullptr && Model->OnConnectSuccess) Model->OnConnectSuccess();
    CloseView();
}

ENGINE_REGISTER_TYPE(QentroConnectErrorPresenter, "Qentro.") {
    module.Class<QentroConnectErrorPresenter>(names).Attribute(
        screens::PopupInfoAttribute("QentroConnectErrorPopupView", true, false, true));
    engine::di::Injectable<QentroConnectErrorPresenter>();
}

} // namespace template_screens

/*
 * Lets the player retry the connection from the offline popup. A tap starts Reconnect, which shows
 * the loading object and waits while Probe, on a pool thread, reports through a shared atomic
 * flag. Success closes the popup and then hides the loading object; a timeout only hides it,
 * leaving the popup open for another tap. The tasks are started without being awaited, so each
 * checks after its waits that the presenter still exists.
 */
#include "game/popups/PopupNoInternetScreenPresenter.h"

#include "engine/runtime/Time.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"
#include "screens/views/PopupInfoAttribute.h"
#include "template/connectivity/IInternetService.h"

#include <atomic>
#include <utility>

namespace game {

namespace {

// Written on a worker, read on the main thread.
engine::Task<void> Probe(std::shared_ptr<game_template::IInternetService> internet,
                         std::shared_ptr<std::atomic<bool>> isConnected) {
    // Both arguments are shared pointers held by value, so a probe that finishes after its attempt
    // has ended still has a valid service and flag.
    co_await engine::SwitchToThreadPool();
    isConnected->store(internet->IsInternetAvailable());
}

} // namespace

PopupNoInternetScreenPresenter::PopupNoInternetScreenPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logService,
    std::shared_ptr<game_template::IInternetService> internetService)
    : QentroBasePopupPresenter(std::move(signalBus), std::move(logService)),
      internetService(std::move(internetService)) {}

void PopupNoInternetScreenPresenter::OnViewReady() {
    QentroBasePopupPresenter::OnViewReady();
    View()->btnReconnect->OnClick().Add([this] { OnClickReconnect(); });
}

engine::Task<void> PopupNoInternetScreenPresenter::BindData(std::shared_ptr<PopupNoInternetScreenPresenter> /*model*/) {
    UpdateConnectingContent(false);
    co_return;
}

void PopupNoInternetScreenPresenter::UpdateConnectingContent(bool isConnecting) {
    // Reached after waits too, when the view may be gone, hence the check before View() is used.
    if (HasLiveView() && View()->loadingObject) View()->loadingObject->SetActive(isConnecting);
}

void PopupNoInternetScreenPresenter::OnClickReconnect() { Reconnect().Forget(); }

engine::Task<void> PopupNoInternetScreenPresenter::Reconnect() {
    const std::weak_ptr<IScreenPresenter> self = weak_from_this();
    const double start = engine::Time::RealtimeSinceStartup();
    // Backdating by 0.1 puts the first probe 0.9 seconds after the tap. With start at 100, probes
    // fall due at about 100.9, 101.9 and so on to 104.9, and the default timeout of 5 ends the
    // wait just past 105.
    double lastProbe = start - 0.1;
    auto isConnected = std::make_shared<std::atomic<bool>>(false);
    const double timeout = CheckTimeout();
    auto internet = internetService;
    UpdateConnectingContent(true);
    // The predicate uses locals of this coroutine and no members, so it can go on running when the
    // presenter is gone; the locals live as long as the wait does.
    auto attempt = engine::WaitUntil([&, isConnected] {
        const double now = engine::Time::RealtimeSinceStartup();
        if (now - lastProbe >= 1.0) {
            Probe(internet, isConnected).Forget();
            lastProbe = now;
        }
        return isConnected->load() || now - start > timeout;
    });
    co_await attempt;
    // Everything below uses members, so this check must stay directly after the wait.
    if (self.expired()) co_return;
    if (isConnected->load()) {
        OnConnectSuccess();
    } else {
        UpdateConnectingContent(false);
    }
}

void PopupNoInternetScreenPresenter::OnConnectSuccess() { CloseThenHideLoading().Forget(); }

engine::Task<void> PopupNoInternetScreenPresenter::CloseThenHideLoading() {
    const std::weak_ptr<IScreenPresenter> self = weak_from_this();
    auto close = CloseViewAsync();
    co_await close;
    if (!self.expired()) UpdateConnectingContent(false);
}

ENGINE_REGISTER_TYPE(PopupNoInternetScreenPresenter, "Lumbrix.") {
    module.Class<PopupNoInternetScreenPresenter>(names).Attribute(
        screens::PopupInfoAttribute("PopupNoInternetScreenView", true, true, true));
}

} // namespace game

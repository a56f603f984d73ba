#pragma once

#include "engine/di/Deps.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "game/popups/PopupNoInternetScreenView.h"
#include "template/connectivity/IInternetService.h"
#include "template_screens/base/QentroBasePopupPresenter.h"

#include <memory>

namespace game {

class PopupNoInternetScreenPresenter;

// The offline popup (overlay, template "PopupNoInternetScreenView"; its model type is itself, and
// the watcher opens it without one). Reconnect probes the connection off the main thread once a
// second and closes the popup after the probe that finds it, or gives up after CheckTimeout.
class PopupNoInternetScreenPresenter
    : public template_screens::QentroBasePopupPresenter<PopupNoInternetScreenView, PopupNoInternetScreenPresenter> {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService, game_template::IInternetService>;
    PopupNoInternetScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                   std::shared_ptr<foundation::ILogService> logService,
                                   std::shared_ptr<game_template::IInternetService> internetService);

    void OnViewReady() override;
    engine::Task<void> BindData(std::shared_ptr<PopupNoInternetScreenPresenter> model) override;
    void UpdateConnectingContent(bool isConnecting);
    // Each tap is an attempt of its own, with its own timer.
    void OnClickReconnect();
    void OnConnectSuccess();

    // Seconds of real time an attempt lasts at most.
    virtual double CheckTimeout() const { return 5.0; }

private:
    engine::Task<void> Reconnect();
    engine::Task<void> CloseThenHideLoading();

    std::shared_ptr<game_template::IInternetService> internetService;
};

} // namespace game

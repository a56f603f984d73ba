#pragma once

#include "engine/di/Deps.h"
#include "engine/tasks/Task.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "screens/manager/IScreenManager.h"
#include "template/connectivity/IInternetService.h"
#include "template/connectivity/QentroConnectErrorModel.h"
#include "template_screens/base/QentroBasePopupPresenter.h"
#include "template_screens/connecterror/QentroConnectErrorPopupView.h"

#include <memory>
#include <string>

namespace template_screens {

// The connect-error popup (template "QentroConnectErrorPopupView", an overlay). Reconnect polls
// the connectivity service's cached flag once a second of real time, which runs on while the
// game's time scale is 0, for at most CheckTimeout seconds: online, it runs the opener's action
// and closes; otherwise it shows the error look again. Texts and time-out are a subclass's to change.
class QentroConnectErrorPresenter
    : public QentroBasePopupPresenter<QentroConnectErrorPopupView, game_template::QentroConnectErrorModel> {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService, screens::IScreenManager,
                                          game_template::IInternetService>;
    QentroConnectErrorPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                std::shared_ptr<foundation::ILogService> logger,
                                std::shared_ptr<screens::IScreenManager> screenManager,
                                std::shared_ptr<game_template::IInternetService> internetService);

    void OnViewReady() override;
    engine::Task<void> BindData(std::shared_ptr<game_template::QentroConnectErrorModel> model) override;

    virtual double CheckTimeout() const { return 5.0; }
    virtual std::string ConnectingMessage() const { return "Trying to reconnect...\nPlease wait..."; }
    virtual std::string ConnectErrorMessage() const {
        return "Your connection has been lost!\nCheck your internet connection and try again";
    }
    virtual std::string ReconnectButtonMessage() const { return "Reconnect"; }
    virtual std::string ReconnectingButtonMessage() const { return "Reconnecting"; }
    virtual void OnConnectSuccess();

    void UpdateContent(bool isConnecting);
    void UpdateImage(bool isConnecting);
    // The reconnect check, left running.
    void OnClickReconnect();

    QentroConnectErrorPopupView* GetView() const { return HasLiveView() ? View() : nullptr; }

protected:
    std::shared_ptr<screens::IScreenManager> screenManager;
    std::shared_ptr<game_template::IInternetService> internetService;

private:
    engine::Task<void> CheckConnection();
};

} // namespace template_screens

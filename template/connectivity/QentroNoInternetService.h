/*
 * Declares a watcher driven by two inputs: screen signals, which set isScreenValid, and a timed
 * loop, which reads it and keeps the failure count. Settings are read through Config at each use
 * rather than copied, so a change to the shared object takes effect at the next read. Initialize
 * starts both inputs and Dispose ends them.
 */
#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "engine/tasks/Lifespan.h"
#include "engine/tasks/Task.h"
#include "foundation/di/IInitializable.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "platform/device/IReachability.h"
#include "screens/manager/IScreenManager.h"
#include "screens/signals/ScreenShowSignal.h"
#include "template/config/GameFeaturesSetting.h"
#include "template/controllers/QentroGameSessionDataController.h"

#include <memory>

namespace game_template {

// Watches reachability on qualifying screens and, after several failed checks in a row, opens the
// connect-error popup, optionally freezing game time until the player is back online. The game
// uses its own watcher; nothing registers this one.
class QentroNoInternetService final : public foundation::IInitializable, public engine::di::IDisposable {
public:
    // Used both to find the popup's type and to recognise it in OnScreenShow, so it must match the
    // presenter's registered name.
    static constexpr const char* ConnectErrorPresenter = "QentroConnectErrorPresenter";

    using Dependencies = engine::di::Deps<foundation::SignalBus, GameFeaturesSetting, screens::IScreenManager,
                                          QentroGameSessionDataController, platform::IReachability, foundation::ILogService>;
    QentroNoInternetService(std::shared_ptr<foundation::SignalBus> signalBus,
                            std::shared_ptr<GameFeaturesSetting> gameFeaturesSetting,
                            std::shared_ptr<screens::IScreenManager> screenManager,
                            std::shared_ptr<QentroGameSessionDataController> qentroGameSessionDataController,
                            std::shared_ptr<platform::IReachability> reachability,
                            std::shared_ptr<foundation::ILogService> logService);

    void Initialize() override;
    void Dispose() override;

    // All three conditions must hold; the session and time tests are worked out afresh on each
    // call, while the screen test is the verdict of the last show signal.
    bool IsAbleToCheck() const { return IsSessionValid() && IsTimeValid() && isScreenValid; }
    bool IsSessionValid() const;
    bool IsTimeValid() const;
    bool PauseGameByTimeScale() const { return Config().PauseGameByTimeScale; }
    float CheckInterval() const { return Config().CheckInterval; }
    // Failures in the current run; back to 0 after a success or once the limit is reached.
    int ContinuousNoInternetChecked() const { return continuousNoInternetChecked; }

    bool CheckInternet() const;
    // Opens the popup without checking reachability or the count itself; CheckLoop decides when to
    // call it.
    void HandleNoInternet();
    void OnScreenShow(const screens::ScreenShowSignal& signal);

private:
    const NoInternetConfig& Config() const { return gameFeaturesSetting->noInternetConfig; }
    engine::Task<void> CheckLoop();

    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<GameFeaturesSetting> gameFeaturesSetting;
    std::shared_ptr<screens::IScreenManager> screenManager;
    std::shared_ptr<QentroGameSessionDataController> qentroGameSessionDataController;
    std::shared_ptr<platform::IReachability> reachability;
    std::shared_ptr<foundation::ILogService> logService;
    // False until a qualifying screen is shown, so no check is made before the first show signal.
    bool isScreenValid = false;
    int continuousNoInternetChecked = 0;
    engine::Subscriptions subscriptions;
    // Its token ends CheckLoop and also tells a popup callback that the service is gone.
    engine::Lifespan lifespan;
};

} // namespace game_template

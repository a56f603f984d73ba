/*
 * Opens the connect-error popup after enough failed reachability checks. OnScreenShow decides
 * whether the current screen allows checking, and CheckLoop counts failures while the session,
 * time and screen conditions all hold. At the limit HandleNoInternet finds the popup by name, may
 * freeze time, and passes the popup a callback that restores it. Disposal stops the signals and
 * the loop.
 */
#include "template/connectivity/QentroNoInternetService.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/math/Rounding.h"
#include "engine/runtime/Time.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"
#include "template/connectivity/QentroConnectErrorModel.h"
#include "template/utilities/PresenterTypes.h"

#include <algorithm>
#include <utility>

namespace game_template {

QentroNoInternetService::QentroNoInternetService(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<GameFeaturesSetting> gameFeaturesSetting,
    std::shared_ptr<screens::IScreenManager> screenManager,
    std::shared_ptr<QentroGameSessionDataController> qentroGameSessionDataController,
    std::shared_ptr<platform::IReachability> reachability, std::shared_ptr<foundation::ILogService> logService)
    : signalBus(std::move(signalBus)), gameFeaturesSetting(std::move(gameFeaturesSetting)),
      screenManager(std::move(screenManager)), qentroGameSessionDataController(std::move(qentroGameSessionDataController)),
      reachability(std::move(reachability)), logService(std::move(logService)) {}

void QentroNoInternetService::Initialize() {
    subscriptions.Add(signalBus->SubscribeScoped<screens::ScreenShowSignal>(
        foundation::SignalBus::Callback<screens::ScreenShowSignal>::Bind(this, &QentroNoInternetService::OnScreenShow)));
    CheckLoop().Forget();
}

void QentroNoInternetService::Dispose() {
    subscriptions.EndAll();
    lifespan.End();
}

bool QentroNoInternetService::IsSessionValid() const {
    return qentroGameSessionDataController->OpenTime() >= Config().SessionToShow;
}

// Real time since startup must exceed the delay: with the default of 30, a check at exactly 30
// seconds is still refused.
bool QentroNoInternetService::IsTimeValid() const { return Config().DelayToCheck < engine::Time::RealtimeSinceStartup(); }

bool QentroNoInternetService::CheckInternet() const {
    return reachability->InternetReachability() != platform::NetworkReachability::NotReachable;
}

void QentroNoInternetService::OnScreenShow(const screens::ScreenShowSignal& signal) {
    // Without a presenter there is no name to judge, so the previous verdict stands.
    if (!signal.ScreenPresenter) return;
    const std::string name = PresenterTypes::NameOf(*signal.ScreenPresenter);
    if (Config().isCustomScreenTrigger) {
        const auto& ids = Config().screenTriggerIds;
        // An empty id list matches no screen, so custom triggering without ids turns the checks
        // off.
        isScreenValid = std::find(ids.begin(), ids.end(), name) != ids.end();
    } else {
        // Every screen qualifies except the popup itself, so checking rests while it is the last
        // screen shown.
        isScreenValid = name != ConnectErrorPresenter;
    }
}

engine::Task<void> QentroNoInternetService::CheckLoop() {
    const engine::CancellationToken life = lifespan.Token();
    while (!life.IsCancellationRequested()) {
        if (IsAbleToCheck()) {
            // One success clears the run. With the default limit of 3, fail, fail, success, fail
            // leaves the count at 1 and opens nothing. A pass where checking is not allowed leaves
            // the count alone.
            continuousNoInternetChecked = CheckInternet() ? 0 : continuousNoInternetChecked + 1;
            if (continuousNoInternetChecked >= Config().ContinuesFailToShow) {
                // Starting again from zero means another full run of failures is needed before the
                // popup is requested again.
                continuousNoInternetChecked = 0;
                HandleNoInternet();
            }
        }
        // The interval is in seconds and the delay in milliseconds: 0.25 becomes 250. Unscaled
        // time keeps the loop running while the game is frozen.
        auto wait = engine::Delay(engine::RoundToInt(CheckInterval() * 1000.0f), engine::DelayType::UnscaledDeltaTime,
                                  engine::LoopTiming::Update, life);
        co_await wait; // canceled at disposal: the forgotten loop ends quietly
    }
}

void QentroNoInternetService::HandleNoInternet() {
    // Read before the freeze below; afterwards it would be 0 and the callback would restore a
    // stopped game.
    const float timeScale = engine::Time::TimeScale();
    const bool pause = PauseGameByTimeScale();
    const std::optional<engine::TypeKey> popup = PresenterTypes::Find(ConnectErrorPresenter);
    // Leaves before time is frozen, since without a popup no callback would exist to start it
    // again.
    if (!popup) {
        logService->Error(std::string("orvLog: QentroNoInternetService: no ") + ConnectErrorPresenter + " in the game");
        return;
    }
    if (pause) engine::Time::SetTimeScale(0.0f);
    auto model = std::make_shared<QentroConnectErrorModel>([pause, timeScale, life = lifespan.Token()] {
        // Captures values and a token rather than this, so it can outlive the service. Once the
        // service is disposed it leaves the time scale alone.
        if (pause && !life.IsCancellationRequested()) engine::Time::SetTimeScale(timeScale);
    });
    screenManager->OpenScreen<QentroConnectErrorModel>(*popup, std::move(model)).Forget();
}

ENGINE_REGISTER_TYPE(QentroNoInternetService, "Qentro.Internet.") {
    module.Class<QentroNoInternetService>(names).Interface<foundation::IInitializable, engine::di::IDisposable>();
    engine::di::Injectable<QentroNoInternetService>();
}

} // namespace game_template

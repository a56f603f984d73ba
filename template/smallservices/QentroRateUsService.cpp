/*
 * Listens for shown screens and opens the rating popup on the first one that passes a chain of
 * conditions. OnScreenShow asks IsScreenCanShowRateUs, which reads the settings, the clock, the
 * stored rating mark and the session count, and then starts ShowRateUs without waiting for it. The
 * flag isShownInCurrentSession links the two: ShowRateUs sets it and the condition chain tests it
 * first. Initialize clears the flag, so calling it again would allow another popup.
 */
#include "template/smallservices/QentroRateUsService.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/runtime/Time.h"
#include "engine/types/RegisterType.h"
#include "template/utilities/PresenterTypes.h"

#include <algorithm>
#include <string>
#include <utility>

namespace game_template {

QentroRateUsService::QentroRateUsService(std::shared_ptr<foundation::SignalBus> signalBus,
                                         std::shared_ptr<QentroGameSessionDataController> qentroGameSessionDataController,
                                         std::shared_ptr<screens::IScreenManager> screenManager,
                                         std::shared_ptr<QentroStoreRatingHandler> storeRatingHandler,
                                         std::shared_ptr<GameFeaturesSetting> gameFeaturesSetting,
                                         std::shared_ptr<foundation::ILogService> logService)
    : signalBus(std::move(signalBus)), qentroGameSessionDataController(std::move(qentroGameSessionDataController)),
      screenManager(std::move(screenManager)), storeRatingHandler(std::move(storeRatingHandler)),
      gameFeaturesSetting(std::move(gameFeaturesSetting)), logService(std::move(logService)) {}

void QentroRateUsService::Initialize() {
    subscriptions.Add(signalBus->SubscribeScoped<screens::ScreenShowSignal>(
        foundation::SignalBus::Callback<screens::ScreenShowSignal>::Bind(this, &QentroRateUsService::OnScreenShow)));
    isShownInCurrentSession = false;
}

void QentroRateUsService::OnScreenShow(const screens::ScreenShowSignal& signal) {
    // The presenter is dereferenced after the null test, so a signal without one is ignored.
    if (signal.ScreenPresenter && IsScreenCanShowRateUs(*signal.ScreenPresenter)) ShowRateUs().Forget();
}

bool QentroRateUsService::IsScreenCanShowRateUs(const screens::IScreenPresenter& presenter) const {
    const RateUsConfig& config = gameFeaturesSetting->rateUsConfig;
    if (isShownInCurrentSession) return false;
    // Counts real time since startup, not since the screen appeared: with a delay of 60, a screen
    // shown at 59 s fails and one shown at 60 s passes.
    if (engine::Time::RealtimeSinceStartup() < static_cast<float>(config.DelayInSecondsTillShow)) return false;
    if (!config.isUsingCommonLogic) return false;
    if (storeRatingHandler->IsRated()) return false;
    // The given session itself counts: with SessionToShow at 3, open counts 1 and 2 are refused
    // and 3 passes.
    if (qentroGameSessionDataController->OpenTime() < config.SessionToShow) return false;
    // Without custom triggers every screen qualifies once the conditions above hold.
    if (!config.isCustomScreenTrigger) return true;
    const std::string name = PresenterTypes::NameOf(presenter);
    // An exact match on the presenter's type name; an empty id list refuses every screen.
    return std::find(config.screenTriggerIds.begin(), config.screenTriggerIds.end(), name) != config.screenTriggerIds.end();
}

engine::Task<void> QentroRateUsService::ShowRateUs() {
    // Taken before the popup opens: its own show must not open it a second time.
    isShownInCurrentSession = true;
    const std::optional<engine::TypeKey> popup = PresenterTypes::Find(RateGamePopupPresenter);
    // The flag is already set here, so a missing popup is logged at the first qualifying screen
    // and not again at each later one.
    if (!popup) {
        logService->Error(std::string("orvLog: QentroRateUsService: no ") + RateGamePopupPresenter + " in the game");
        co_return;
    }
    auto opening = screenManager->OpenScreen(*popup);
    co_await opening;
}

ENGINE_REGISTER_TYPE(QentroRateUsService, "Qentro.") {
    module.Class<QentroRateUsService>(names).Interface<foundation::IInitializable, engine::di::IDisposable>();
    engine::di::Injectable<QentroRateUsService>();
}

} // namespace game_template

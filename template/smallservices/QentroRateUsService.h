/*
 * Declares the service that decides when to ask for a rating and opens the popup for it. The
 * decision is a const query over injected settings, session data and the rating handler, while the
 * one piece of state it changes is the flag for the current run. The popup itself is opened
 * through the screen manager, and nothing here records a rating: this service just reads that mark
 * from the handler.
 */
#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "engine/tasks/Task.h"
#include "foundation/di/IInitializable.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "screens/manager/IScreenManager.h"
#include "screens/signals/ScreenShowSignal.h"
#include "template/config/GameFeaturesSetting.h"
#include "template/controllers/QentroGameSessionDataController.h"
#include "template/smallservices/StoreRating.h"

#include <memory>

namespace game_template {

// Opens the rate-the-game popup once a run, on a qualifying screen, from a given session and a
// while after the start, unless the player has rated. Nothing registers it.
class QentroRateUsService final : public foundation::IInitializable, public engine::di::IDisposable {
public:
    // Looked up by name at run time, so it must match the registered type name of the popup.
    static constexpr const char* RateGamePopupPresenter = "QentroRateGamePopupPresenter";

    using Dependencies = engine::di::Deps<foundation::SignalBus, QentroGameSessionDataController, screens::IScreenManager,
                                          QentroStoreRatingHandler, GameFeaturesSetting, foundation::ILogService>;
    QentroRateUsService(std::shared_ptr<foundation::SignalBus> signalBus,
                        std::shared_ptr<QentroGameSessionDataController> qentroGameSessionDataController,
                        std::shared_ptr<screens::IScreenManager> screenManager,
                        std::shared_ptr<QentroStoreRatingHandler> storeRatingHandler,
                        std::shared_ptr<GameFeaturesSetting> gameFeaturesSetting,
                        std::shared_ptr<foundation::ILogService> logService);

    void Initialize() override;
    // Stops further triggers; a popup already being opened is not cancelled.
    void Dispose() override { subscriptions.EndAll(); }

    void OnScreenShow(const screens::ScreenShowSignal& signal);
    // Changes nothing, so it can be asked repeatedly; the answer may turn true later as the delay
    // passes.
    bool IsScreenCanShowRateUs(const screens::IScreenPresenter& presenter) const;
    // True from the moment an attempt starts, even if the popup type was not found.
    bool IsShownInCurrentSession() const { return isShownInCurrentSession; }

private:
    engine::Task<void> ShowRateUs();

    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<QentroGameSessionDataController> qentroGameSessionDataController;
    std::shared_ptr<screens::IScreenManager> screenManager;
    std::shared_ptr<QentroStoreRatingHandler> storeRatingHandler;
    std::shared_ptr<GameFeaturesSetting> gameFeaturesSetting;
    std::shared_ptr<foundation::ILogService> logService;
    // Lives in memory and is not saved, so a new run starts with false.
    bool isShownInCurrentSession = false;
    engine::Subscriptions subscriptions;
};

} // namespace game_template

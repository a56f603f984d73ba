#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "foundation/di/IInitializable.h"
#include "foundation/signals/SignalBus.h"
#include "screens/manager/IScreenManager.h"
#include "services/ads/AdSignals.h"
#include "services/analytics/AnalyticSignals.h"
#include "services/analytics/IAnalyticServices.h"
#include "template/analytics/IAnalyticEventFactory.h"
#include "template/controllers/QentroAdsController.h"
#include "template/controllers/QentroDailyRewardController.h"
#include "template/controllers/QentroGameSessionDataController.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/signals/LevelEndedSignal.h"

#include <memory>
#include <string>

namespace game_template {

// Turns the template's, the screens' and the ad services' signals into analytics events and user
// properties: the game itself never builds an event for a level, a currency, a screen or an ad.
class QentroAnalyticHandler : public foundation::IInitializable, public engine::di::IDisposable {
public:
    using Dependencies =
        engine::di::Deps<foundation::SignalBus, services::IAnalyticServices, IAnalyticEventFactory,
                         QentroLevelDataController, QentroInventoryDataController, QentroDailyRewardController,
                         QentroGameSessionDataController, screens::IScreenManager, QentroAdsController>;
    QentroAnalyticHandler(std::shared_ptr<foundation::SignalBus> signalBus,
                          std::shared_ptr<services::IAnalyticServices> analyticServices,
                          std::shared_ptr<IAnalyticEventFactory> analyticEventFactory,
                          std::shared_ptr<QentroLevelDataController> levelDataController,
                          std::shared_ptr<QentroInventoryDataController> inventoryDataController,
                          std::shared_ptr<QentroDailyRewardController> dailyRewardController,
                          std::shared_ptr<QentroGameSessionDataController> gameSessionDataController,
                          std::shared_ptr<screens::IScreenManager> screenManager,
                          std::shared_ptr<QentroAdsController> adsController);
    ~QentroAnalyticHandler() override;

    // Starts the analytics core (which releases every event held until now), then subscribes.
    void Initialize() override;
    void Dispose() override { subscriptions.EndAll(); }

    virtual void AddRevenueHandler(const services::AdRevenueSignal& signal);
    virtual void InterstitialAdDisplayedHandler(const services::InterstitialAdDisplayedSignal& signal);
    virtual void LevelEndedHandler(const LevelEndedSignal& signal);

protected:
    // Every event of the handler goes through here; a custom event without a name is dropped.
    void Track(const std::shared_ptr<services::IEvent>& trackEvent);
    void TrackCustom(std::string name);
    void SetProperty(const std::string& name, services::AnalyticValue value);
    int CurrentLevel();
    // "retention" and "days_played" from the player data as it stands.
    void SetSessionProperties();

    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<services::IAnalyticServices> analyticServices;
    std::shared_ptr<IAnalyticEventFactory> analyticEventFactory;
    std::shared_ptr<QentroLevelDataController> levelDataController;
    std::shared_ptr<QentroInventoryDataController> inventoryDataController;
    std::shared_ptr<QentroDailyRewardController> dailyRewardController;
    std::shared_ptr<QentroGameSessionDataController> gameSessionDataController;
    std::shared_ptr<screens::IScreenManager> screenManager;
    std::shared_ptr<QentroAdsController> adsController;

private:
    template <class T, class Handler>
    void On(Handler handler, const char* name);
    void OnLevelStarted(int level);
    void OnUpdateCurrency(const std::string& id, int amount, const std::string& source);
    void OnRewardedDisplayed(const std::string& place, bool trackDisplay);

    engine::Subscriptions subscriptions;
};

} // namespace game_template

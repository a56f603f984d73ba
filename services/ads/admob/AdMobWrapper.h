#pragma once

#include "engine/collections/Dictionary.h"
#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "engine/tasks/Lifespan.h"
#include "engine/tasks/Task.h"
#include "engine/time/DateTime.h"
#include "foundation/di/IInitializable.h"
#include "foundation/log/ILogService.h"
#include "platform/ads/IMobileAds.h"
#include "services/ads/IAOAAdService.h"
#include "services/ads/IMRECAdService.h"
#include "services/ads/admob/BannerViewHandler.h"

#include <memory>
#include <string>
#include <vector>

namespace foundation {
class SignalBus;
}

namespace services {

class AdMobSettings;
class AdServicesConfig;
class IAdServices;
class IAnalyticServices;
class ThirdPartiesConfig;

// Starts the second network's SDK and serves its app-open ad (valid for four hours, reloaded
// with a growing wait after each failure) and its MRECs, one BannerViewHandler per MREC ad unit.
class AdMobWrapper : public IAOAAdService,
                     public IMRECAdService,
                     public foundation::IInitializable,
                     public engine::di::IDisposable {
public:
    // The loaded app-open ad and when it loaded.
    class LoadedAppOpenAd {
    public:
        static constexpr double kValidHours = 4.0;

        void Init(std::shared_ptr<platform::IAppOpenAd> ad);
        bool IsAoaAdAvailable() const;
        // Shows the ad, which is no longer available. It is held until the next show, since the
        // SDK raises its open and close on the object the game keeps.
        void Show();

    private:
        std::shared_ptr<platform::IAppOpenAd> appOpenAd;
        std::shared_ptr<platform::IAppOpenAd> shownAppOpenAd;
        engine::DateTime loadedTime;
    };

    static constexpr int minAOASleepLoadingTime = 8;
    static constexpr int maxAOASleepLoadingTime = 64;

    using Dependencies = engine::di::Deps<foundation::ILogService, foundation::SignalBus, engine::di::All<IAdServices>,
                                          IAnalyticServices, ThirdPartiesConfig, AdServicesConfig,
                                          platform::IMobileAdsSdk>;
    AdMobWrapper(std::shared_ptr<foundation::ILogService> logService, std::shared_ptr<foundation::SignalBus> signalBus,
                 std::vector<std::shared_ptr<IAdServices>> adServices, std::shared_ptr<IAnalyticServices> analyticService,
                 std::shared_ptr<ThirdPartiesConfig> thirdPartiesConfig,
                 std::shared_ptr<AdServicesConfig> adServicesConfig, std::shared_ptr<platform::IMobileAdsSdk> mobileAds);

    void Initialize() override;
    void Dispose() override;

    // IAOAAdService
    bool IsAOAReady() override;
    void ShowAOAAds(const std::string& placement) override;

    // IMRECAdService
    bool IsMRECReady(const std::string& placement, AdScreenPosition position, AdScreenPosition offset) override;
    void ShowMREC(const std::string& placement, AdScreenPosition position, AdScreenPosition offset) override;
    void HideMREC(const std::string& placement) override;
    void DestroyMREC(const std::string& placement) override;
    void HideAllMREC() override;

    void LoadAppOpenAd();
    void LoadMREC(const std::string& placement, AdScreenPosition position, AdScreenPosition offset);

    bool IsShowingAOAAd() const { return isShowingAOAAd; }
    int CurrentAOASleepLoadingTime() const { return currentAOASleepLoadingTime; }

private:
    const AdMobSettings& ADMobSettings() const;
    void VerifySetting() const;
    engine::Task<void> Init();
    void OnAppOpenLoaded(std::shared_ptr<platform::IAppOpenAd> ad, const std::string& id);
    engine::Task<void> RetryAppOpenLoad();
    void AdMobHandlePaidEvent(const platform::AdValue& value, const std::string& adUnitId, const std::string& format);
    // The MREC ad unit id of a configured placement.
    std::optional<std::string> MRecId(const std::string& placement) const;
    // The placement's handler; a placement or id without one is a KeyNotFoundException.
    BannerViewHandler& HandlerOf(const std::string& placement);
    static void PositionOf(AdScreenPosition position, AdScreenPosition offset, int& x, int& y);
    BannerViewHandler::ViewEvents MRecEvents();
    void FireForEveryMRecId(const std::function<void(const std::string& id)>& fire);
    void Log(const std::string& line);

    std::shared_ptr<foundation::ILogService> logService;
    std::shared_ptr<foundation::SignalBus> signalBus;
    std::vector<std::shared_ptr<IAdServices>> adServices;
    std::shared_ptr<IAnalyticServices> analyticService;
    std::shared_ptr<ThirdPartiesConfig> thirdPartiesConfig;
    std::shared_ptr<AdServicesConfig> adServicesConfig;
    std::shared_ptr<platform::IMobileAdsSdk> mobileAds;
    bool isShowingAOAAd = false;
    LoadedAppOpenAd aoaAdLoadedInstance;
    std::string aoaAdPlacement;
    int currentAOASleepLoadingTime = minAOASleepLoadingTime;
    engine::Dictionary<std::string, std::shared_ptr<BannerViewHandler>> idToMrecViewHandler;
    engine::Lifespan lifespan;
};

} // namespace services

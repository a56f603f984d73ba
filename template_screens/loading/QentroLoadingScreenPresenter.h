#pragma once

#include "datatables/flow/BlueprintReaderManager.h"
#include "engine/assets/SceneInstance.h"
#include "engine/broker/Subscriptions.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "services/ads/config/BannerLoadStrategy.h"
#include "services/analytics/IAnalyticServices.h"
#include "services/consent/IConsentInformation.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "template/userdata/UserDataManager.h"
#include "template_screens/base/QentroBaseScreenPresenter.h"
#include "template_screens/loading/LoadingProgressTracker.h"
#include "template_screens/loading/QentroLoadingScreenView.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace template_screens {

// The loading scene's presenter: it runs the whole start-up (first banner, audio-source pool,
// the app-open wait behind the consent request, tables and player data in parallel, a
// subclass's preloads), shows it on the bar, then switches to the next scene. Its steps are
// virtual hooks for the game's subclass. The chain runs by itself: nobody awaits it, and it keeps
// the presenter alive to its end although the screen manager lets go of it at the scene switch.
class QentroLoadingScreenPresenter : public QentroBaseScreenPresenter<QentroLoadingScreenView> {
public:
    using Dependencies =
        engine::di::Deps<foundation::SignalBus, foundation::ILogService, game_template::QentroAdServiceWrapper,
                         datatables::BlueprintReaderManager, game_template::UserDataManager, foundation::IGameAssets,
                         foundation::ObjectPoolManager, game_template::QentroAdServiceWrapper,
                         services::IAnalyticServices, services::IConsentInformation>;

    QentroLoadingScreenPresenter(std::shared_ptr<foundation::SignalBus> signalBus,
                                 std::shared_ptr<foundation::ILogService> logger,
                                 std::shared_ptr<game_template::QentroAdServiceWrapper> adService,
                                 std::shared_ptr<datatables::BlueprintReaderManager> blueprintManager,
                                 std::shared_ptr<game_template::UserDataManager> userDataManager,
                                 std::shared_ptr<foundation::IGameAssets> gameAssets,
                                 std::shared_ptr<foundation::ObjectPoolManager> objectPoolManager,
                                 std::shared_ptr<game_template::QentroAdServiceWrapper> qentroAdServiceWrapper,
                                 std::shared_ptr<services::IAnalyticServices> analyticServices,
                                 std::shared_ptr<services::IConsentInformation> consentInformation);

    // The hooks, in the order a subclass overrides them.
    virtual std::string NextSceneName() const { return "1.MainScene"; }
    virtual std::string GetLoadingText() const { return "Loading {0}%"; }
    virtual engine::Task<void> LoadNextScene();
    virtual void ShowFirstBannerAd(services::BannerLoadStrategy strategy);
    virtual void OnAfterLoading() {}
    virtual engine::AssetHandle<engine::SceneInstance> LoadSceneAsync();
    virtual engine::Task<void> OnBlueprintLoaded() { co_return; }
    virtual engine::Task<void> OnUserDataLoaded() { co_return; }
    virtual engine::Task<void> OnBlueprintAndUserDataLoaded() { co_return; }
    virtual engine::Task<void> OnLoadingCompleted() { co_return; }
    virtual engine::Task<void> Preload() { co_return; }

    // Starts the start-up chain and returns at once, so the view opens while it runs.
    engine::Task<void> BindData() override;
    void OnViewReady() override;
    void Dispose() override;

    float LoadingProgress() const { return progress.LoadingProgress(); }
    int LoadingSteps() const { return progress.LoadingSteps(); }
    bool IsClosedFirstOpen() const { return isClosedFirstOpen; }

protected:
    // One step per key, each loading an asset of type T for the next scene; ends when all have
    // loaded. No keys, or none at all, fails as the asset service refuses them.
    template <class T>
    engine::Task<void> PreloadAssets(const std::vector<std::string>* keys) {
        auto handles = gameAssets->PreloadAsync<T>(NextSceneName(), keys);
        std::vector<engine::Task<std::shared_ptr<T>>> loads;
        for (auto& handle : handles) loads.push_back(progress.TrackLoadProgress(handle));
        for (auto& load : loads) co_await load;
    }
    engine::Task<void> TrackProgress(engine::Task<void> task) { return progress.TrackProgress(std::move(task)); }
    template <class T>
    engine::Task<std::shared_ptr<T>> TrackLoadProgress(engine::AssetHandle<T> handle) {
        return progress.TrackLoadProgress(std::move(handle));
    }
    template <class TSignal>
    void TrackSignalProgress() {
        progress.TrackSignalProgress<TSignal>(*GetSignalBus());
    }
    engine::Task<void> CreateObjectPool(std::string key, int initialPoolSize);

    void SetLoadingProgress(float value) { progress.SetLoadingProgress(value); }

private:
    engine::Task<void> RunStartUp();
    engine::Task<void> WaitForAoa();
    engine::Task<void> LoadBlueprints();
    engine::Task<void> LoadUserData();
    engine::Task<void> AfterBlueprintAndUserData(engine::Task<void> blueprints, engine::Task<void> userData);
    void TrackTime(const char* logLabel, const char* eventName, float startedAt);

    std::shared_ptr<game_template::QentroAdServiceWrapper> adService;
    std::shared_ptr<datatables::BlueprintReaderManager> blueprintManager;
    std::shared_ptr<game_template::UserDataManager> userDataManager;
    std::shared_ptr<foundation::IGameAssets> gameAssets;
    std::shared_ptr<foundation::ObjectPoolManager> objectPoolManager;
    std::shared_ptr<game_template::QentroAdServiceWrapper> qentroAdServiceWrapper;
    std::shared_ptr<services::IAnalyticServices> analyticServices;
    std::shared_ptr<services::IConsentInformation> consentInformation;

    LoadingProgressTracker progress;
    engine::Ref<engine::SceneObject> objectPoolContainer;
    bool isClosedFirstOpen = false;
    engine::Subscriptions appOpenSubscriptions;
};

} // namespace template_screens

/*
 * Runs the game's start-up behind a loading bar, then swaps in the next scene. Binding creates the
 * pool container, subscribes to the app-open ad signals and launches a detached chain of tasks.
 * That chain overlaps the pool, preloads, ad wait, tables and player data, joins them, and then
 * loads the scene, lets the bar fill and activates it. Steps report to one progress tracker, which
 * feeds the target the view eases toward.
 */
#include "template_screens/loading/QentroLoadingScreenPresenter.h"

#include "datatables/flow/LoadBlueprintDataProgressSignal.h"
#include "datatables/flow/ReadBlueprintProgressSignal.h"
#include "engine/log/Log.h"
#include "engine/math/Rounding.h"
#include "engine/assets/Resources.h"
#include "engine/runtime/Time.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"
#include "foundation/audio/AudioService.h"
#include "foundation/di/SceneScope.h"
#include "foundation/extensions/GCUtils.h"
#include "screens/manager/SceneDirector.h"
#include "screens/signals/FinishLoadingNewSceneSignal.h"
#include "screens/signals/StartLoadingNewSceneSignal.h"
#include "screens/views/ScreenInfoAttribute.h"
#include "services/ads/AdSignals.h"
#include "services/analytics/CustomEvent.h"

#include <cstdint>

namespace template_screens {

QentroLoadingScreenPresenter::QentroLoadingScreenPresenter(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logger,
    std::shared_ptr<game_template::QentroAdServiceWrapper> adService,
    std::shared_ptr<datatables::BlueprintReaderManager> blueprintManager,
    std::shared_ptr<game_template::UserDataManager> userDataManager, std::shared_ptr<foundation::IGameAssets> gameAssets,
    std::shared_ptr<foundation::ObjectPoolManager> objectPoolManager,
    std::shared_ptr<game_template::QentroAdServiceWrapper> qentroAdServiceWrapper,
    std::shared_ptr<services::IAnalyticServices> analyticServices,
    std::shared_ptr<services::IConsentInformation> consentInformation)
    : QentroBaseScreenPresenter(std::move(signalBus), std::move(logger)),
      adService(std::move(adService)),
      blueprintManager(std::move(blueprintManager)),
      userDataManager(std::move(userDataManager)),
      gameAssets(std::move(gameAssets)),
      objectPoolManager(std::move(objectPoolManager)),
      qentroAdServiceWrapper(std::move(qentroAdServiceWrapper)),
      analyticServices(std::move(analyticServices)),
      consentInformation(std::move(consentInformation)) {}

void QentroLoadingScreenPresenter::OnViewReady() {
    QentroBaseScreenPresenter::OnViewReady();
    View()->SetLoadingText(GetLoadingText());
    // The tracker must be built on this view's shared target before the view opens, because
    // binding restarts it and the start-up steps then count on it.
    progress = LoadingProgressTracker(View()->ProgressTarget());
    OpenViewAsync().Forget();
}

// Called with Instantiate during binding and with AfterLoading once the new scene is active; only
// the call that matches the configured strategy shows the banner.
void QentroLoadingScreenPresenter::ShowFirstBannerAd(services::BannerLoadStrategy strategy) {
    if (strategy == adService->BannerLoadStrategy()) adService->ShowBannerAd(320, 50, false);
}

// The final false leaves the loaded scene inactive, so LoadNextScene can let the bar fill before
// it calls ActivateAsync.
engine::AssetHandle<engine::SceneInstance> QentroLoadingScreenPresenter::LoadSceneAsync() {
    return gameAssets->LoadSceneAsync(NextSceneName(), engine::LoadSceneMode::Single, false);
}

engine::Task<void> QentroLoadingScreenPresenter::BindData() {
    ShowFirstBannerAd(services::BannerLoadStrategy::Instantiate);
    const auto& bus = GetSignalBus();
    // A closed and a failed ad both set the flag, since either one must release WaitForAoa. The
    // subscriptions come before RunStartUp so that no early signal is missed.
    appOpenSubscriptions.Add(bus->SubscribeScoped<services::AppOpenFullScreenContentClosedSignal>(
        foundation::SignalBus::Action([this] { isClosedFirstOpen = true; })));
    appOpenSubscriptions.Add(bus->SubscribeScoped<services::AppOpenFullScreenContentFailedSignal>(
        foundation::SignalBus::Action([this] { isClosedFirstOpen = true; })));
    // The container survives the Single-mode scene switch, together with what is parented to it.
    // It has to exist before RunStartUp, where CreateObjectPool reads its transform.
    auto* container = engine::SceneObject::Create("objectPoolContainer");
    engine::Object::DontDestroyOnLoad(container);
    objectPoolContainer = container;
    progress.Restart();

    const float startedAt = engine::Time::RealtimeSinceStartup();
    RunStartUp().Forget();
    TrackTime("Game Loading Time: ", "GameLoadingTime", startedAt);
    co_return;
}

engine::Task<void> QentroLoadingScreenPresenter::RunStartUp() {
    // The screen manager lets go of this presenter at the scene switch; the chain holds it.
    const auto self = shared_from_this();
    // The steps are all created before the first co_await, so they overlap and the total wait is
    // near the slowest one rather than the sum.
    auto pool = CreateObjectPool(foundation::AudioService::AudioSourceKey, 3);
    auto preload = Preload();
    auto appOpen = TrackProgress(WaitForAoa());
    auto blueprints = LoadBlueprints();
    auto userData = LoadUserData();
    auto both = AfterBlueprintAndUserData(std::move(blueprints), std::move(userData));
    co_await pool;
    co_await preload;
    co_await appOpen;
    co_await both;
    auto completed = OnLoadingCompleted();
    co_await completed;
    auto next = LoadNextScene();
    co_await next;
}

engine::Task<void> QentroLoadingScreenPresenter::CreateObjectPool(std::string key, int initialPoolSize) {
    auto create = objectPoolManager->CreatePool(std::move(key), initialPoolSize,
                                                objectPoolContainer ? objectPoolContainer->GetTransform() : nullptr);
    // TrackProgress takes a task without a result, so this wrapper awaits the pool and drops it.
    // The task is a parameter, not a capture, because the coroutine frame keeps parameters while
    // the lambda object is gone after this statement.
    auto step = TrackProgress([](engine::Task<engine::Ref<foundation::ObjectPool>> pool) -> engine::Task<void> {
        co_await pool;
    }(std::move(create)));
    co_await step;
}

engine::Task<void> QentroLoadingScreenPresenter::WaitForAoa() {
    // Real time since start-up, which no change of the wall clock moves.
    const float startedAt = engine::Time::RealtimeSinceStartup();
    // Both conditions are read anew at each check. With a limit of 5 seconds and no ad opened, the
    // wait ends once more than 5 seconds have passed; if an ad opens at second 3, only its closing
    // or failure counts. A running consent request holds the wait in either case.
    auto ended = engine::WaitUntil([this, startedAt] {
        const bool appOpenDone = qentroAdServiceWrapper->IsOpenedAOAFirstOpen()
                                     ? isClosedFirstOpen
                                     : engine::Time::RealtimeSinceStartup() - startedAt >
                                           qentroAdServiceWrapper->LoadingTimeToShowAOA();
        return appOpenDone && !consentInformation->IsRequestingConsent();
    });
    co_await ended;
}

engine::Task<void> QentroLoadingScreenPresenter::LoadBlueprints() {
    // Tracking is set up before the load starts, so that the first progress signals are already
    // counted.
    TrackSignalProgress<datatables::LoadBlueprintDataProgressSignal>();
    TrackSignalProgress<datatables::ReadBlueprintProgressSignal>();
    auto load = blueprintManager->LoadBlueprint();
    co_await load;
    auto loaded = OnBlueprintLoaded();
    co_await loaded;
}

engine::Task<void> QentroLoadingScreenPresenter::LoadUserData() {
    auto load = TrackProgress(userDataManager->LoadUserData());
    co_await load;
    auto loaded = OnUserDataLoaded();
    co_await loaded;
}

engine::Task<void> QentroLoadingScreenPresenter::AfterBlueprintAndUserData(engine::Task<void> blueprints,
                                                                          engine::Task<void> userData) {
    // Each task ends after its own hook, so OnBlueprintAndUserDataLoaded runs after
    // OnBlueprintLoaded and OnUserDataLoaded, whichever load was quicker.
    co_await blueprints;
    co_await userData;
    auto both = OnBlueprintAndUserDataLoaded();
    co_await both;
}

engine::Task<void> QentroLoadingScreenPresenter::LoadNextScene() {
    screens::SceneDirector::CurrentSceneName = NextSceneName();
    // This scene's scope, and with it its bus, goes when the next scene activates; the project's
    // bus reaches the same subscribers and outlives the switch.
    const auto project = foundation::SceneScope::ProjectScope();
    const auto bus = project != nullptr ? project->Resolve<foundation::SignalBus>() : GetSignalBus();
    const float startedAt = engine::Time::RealtimeSinceStartup();
    bus->Fire(screens::StartLoadingNewSceneSignal{});
    auto load = TrackLoadProgress(LoadSceneAsync());
    const auto scene = co_await load;
    if (HasLiveView()) {
        auto complete = View()->CompleteLoading();
        co_await complete;
    }
    // Activation replaces the loading scene, so the lines after it must not touch the view.
    auto activation = scene->ActivateAsync()->Task();
    co_await activation;
    bus->Fire(screens::FinishLoadingNewSceneSignal{});
    TrackTime("Loading Main Scene Time: ", "LoadingMainSceneTime", startedAt);
    // Cleaning up waits for the activation, because until then the loading scene still holds its
    // assets.
    auto unload = engine::Resources::UnloadUnusedAssets();
    co_await unload;
    foundation::GCUtils::ForceGCWithLOH();
    ShowFirstBannerAd(services::BannerLoadStrategy::AfterLoading);
    OnAfterLoading();
}

void QentroLoadingScreenPresenter::Dispose() {
    QentroBaseScreenPresenter::Dispose();
    // The handlers hold a bare this, so they must not outlive the presenter.
    appOpenSubscriptions.EndAll();
}

void QentroLoadingScreenPresenter::TrackTime(const char* logLabel, const char* eventName, float startedAt) {
    // For example, a start at 12.0 and a current time of 14.5 give 2500, logged as "2500ms" after
    // the label and sent as a number under timeMilis.
    const auto milliseconds =
        static_cast<std::int64_t>(engine::RoundToInt((engine::Time::RealtimeSinceStartup() - startedAt) * 1000.0));
    engine::Log::Info(std::string(logLabel) + std::to_string(milliseconds) + "ms");
    auto event = std::make_shared<services::CustomEvent>();
    event->EventName = eventName;
    event->EventProperties = std::make_shared<services::EventParameters>();
    event->EventProperties->Add("timeMilis", milliseconds);
    analyticServices->Track(std::move(event));
}

ENGINE_REGISTER_TYPE(QentroLoadingScreenPresenter, "Qentro.") {
    module.Class<QentroLoadingScreenPresenter>(names).Attribute(screens::ScreenInfoAttribute("QentroLoadingScreenView"));
}

} // namespace template_screens

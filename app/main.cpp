// The game runner. It boots the engine's runtime, scenes and overlay, builds the project-wide
// scope and boots as the device does: the tracking-consent scene, the loading scene (tables,
// profile, preloads), the main scene, one line per scene entered; it quits as the device would,
// saving the player's data.
// The window, its frame loop and the options (--headless steps a manual clock instead of
// waiting) are the front-end's.
#include "app/Autoplay.h"
#include "app/PlayReport.h"
#include "engine/app/Application.h"
#include "engine/app/ApplicationEvents.h"
#include "engine/app/Overlay.h"
#include "engine/audio/AudioSystem.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/EngineTypes.h"
#include "engine/broker/Subscriptions.h"
#include "engine/content/SceneDocuments.h"
#include "engine/scene/Scene.h"
#include "engine/types/TypeRegistry.h"
#include "datatables/flow/DataTablesTypes.h"
#include "datatables/flow/LoadBlueprintDataSucceedSignal.h"
#include "foundation/FoundationTypes.h"
#include "foundation/config/VuskConfig.h"
#include "foundation/di/SceneScope.h"
#include "foundation/di/UserDataLoadedSignal.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "screens/ScreenTypes.h"
#include "platform/LocalDeviceInstaller.h"
#include "platform/sdk/SdkJournal.h"
#include "services/ServicesTypes.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/TemplateTypes.h"
#include "template_screens/TemplateScreensTypes.h"
#include "template_screens/att/AppTrackingController.h"
#include "game/GameTypes.h"
#include "minigames/MinigamesTypes.h"
#include "meta/MetaTypes.h"
#include "decor/DecorTypes.h"
#include "game/scopes/GameLifetimeScope.h"
#include "game/scopes/MainSceneScope.h"
#include "decor/mode/RoomDecorScope.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "frontend/app/Runner.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A start-up that takes longer has hung; the run ends without it.
constexpr std::chrono::seconds kStartUpReadLimit{60};

int Run(frontend::Runner& front) {
    std::shared_ptr<engine::IClock> clock;
    std::shared_ptr<engine::ManualClock> manual;
    if (front.Headless()) {
        manual = std::make_shared<engine::ManualClock>();
        clock = manual;
    } else {
        clock = std::make_shared<engine::SystemClock>();
    }
    engine::Clock::SetCurrent(clock);
    engine::Log::Info(front.Headless() ? "game: starting headless" : "game: starting");

    engine::Runtime runtime(clock);
    runtime.SetTargetFrameRate(60);
    engine::SceneManager scenes(runtime);
    engine::AudioSystem audio(runtime);
    engine::Overlay overlay(runtime);
    front.Attach(runtime, audio);

    // Modules register their types in build order, then the project-wide scope composes them.
    engine::RegisterTypes(engine::TypeRegistry::Global());
    foundation::RegisterTypes(engine::TypeRegistry::Global());
    datatables::RegisterTypes(engine::TypeRegistry::Global());
    screens::RegisterTypes(engine::TypeRegistry::Global());
    services::RegisterTypes(engine::TypeRegistry::Global());
    game_template::RegisterTypes(engine::TypeRegistry::Global());
    template_screens::RegisterTypes(engine::TypeRegistry::Global());
    game::RegisterTypes(engine::TypeRegistry::Global());
    minigames::RegisterTypes(engine::TypeRegistry::Global());
    meta::RegisterTypes(engine::TypeRegistry::Global());
    decor::RegisterTypes(engine::TypeRegistry::Global());
    // The main scene's last step is the decor module's, above the game.
    game::MainSceneScope::SetUpperLayerInstallers({&decor::RoomDecorScope::RegisterModule});
    // The project scope lives on its own object for the whole run; what the installers put on new
    // objects goes under it. The phone's services are this machine's stand-ins, and what the game
    // reports goes to analytics.jsonl.
    auto* projectObject = engine::SceneObject::Create("ProjectLifetimeScope");
    engine::Object::DontDestroyOnLoad(projectObject);
    auto* projectScope = projectObject->AddComponent<game::GameLifetimeScope>();
    auto project = projectScope->Build([&runtime](engine::di::ContainerBuilder& builder) {
        platform::LocalDeviceInstaller::RegisterLocalDevice(builder, runtime, platform::SdkJournal::InDataDirectory());
    });
    project->Resolve<foundation::ILogService>()->Log("game: project scope built, config version " +
                                                         project->Resolve<foundation::VuskConfig>()->ConfigVersion(),
                                                     foundation::LogLevel::LOG);

    // The loading scene reads the tables and the profile; once both are in, the player's
    // progress is announced.
    auto bus = project->Resolve<foundation::SignalBus>();
    struct StartUp {
        bool tablesRead = false;
        bool profileRead = false;
        bool announced = false;
        bool mainSceneEntered = false;
    };
    auto startUp = std::make_shared<StartUp>();
    const auto announce = [project, startUp] {
        if (startUp->announced || !startUp->tablesRead || !startUp->profileRead) return;
        startUp->announced = true;
        std::printf("game: level %d, %d coins\n", project->Resolve<game_template::QentroLevelDataController>()->CurrentLevel(),
                    project->Resolve<game_template::QentroInventoryDataController>()->GetCurrencyValue());
        std::fflush(stdout);
    };
    engine::Subscriptions reads;
    reads.Add(bus->SubscribeScoped<datatables::LoadBlueprintDataSucceedSignal>(foundation::SignalBus::Action([startUp, announce] {
        startUp->tablesRead = true;
        announce();
    })));
    reads.Add(bus->SubscribeScoped<foundation::UserDataLoadedSignal>(foundation::SignalBus::Action([startUp, announce] {
        startUp->profileRead = true;
        announce();
    })));

    // The device's boot: the tracking-consent scene, which goes on to the loading scene, which
    // reads and then loads the main scene.
    engine::content::RegisterSceneDocument(scenes, "TrackingConsent", "Scenes/TrackingConsent");
    engine::content::RegisterSceneDocument(scenes, template_screens::AppTrackingController::LoadingSceneName,
                                           "Scenes/LoadingScene");
    engine::content::RegisterSceneDocument(scenes, "1.MainScene", "Scenes/MainScene");
    const engine::Subscription entered =
        scenes.ActiveSceneChanged.Subscribe([startUp](engine::Scene&, engine::Scene& scene) {
            std::printf("game: scene %s\n", scene.Name().c_str());
            std::fflush(stdout);
            if (scene.Name() == "1.MainScene") startUp->mainSceneEntered = true;
        });
    scenes.LoadScene("TrackingConsent");

    const app::PlayReport report(project);
    std::optional<app::Autoplay> autoplay;
    if (front.Options().autoplay) autoplay.emplace(runtime, project, report, *front.Options().autoplay);
    int framesResult = front.Run(runtime, manual.get());
    if (autoplay && !autoplay->Finished()) {
        std::printf("game: autoplay did not finish its levels\n");
        framesResult = 1;
    }
    // A headless run ends no earlier than its start-up: the loading scene's reads and the switch
    // to the main scene they lead to. The reads finish on workers in real time, so its output and
    // what it saves do not depend on how fast this machine reads.
    if (manual != nullptr) {
        const auto deadline = std::chrono::steady_clock::now() + kStartUpReadLimit;
        while (!(startUp->announced && startUp->mainSceneEntered) && std::chrono::steady_clock::now() < deadline) {
            manual->Advance(std::chrono::nanoseconds(16'666'667));
            runtime.Step();
        }
    }
    // Quitting saves the player's data before anything is torn down.
    engine::ApplicationEvents::RaiseQuit();
    reads.EndAll();
    // The scenes' objects go first, while the services their teardown reports to still stand:
    // within a scene its scope's object goes last (a level made at run time comes after it in the
    // scene, and its popups report to the scene's scope); the project scope's object goes last.
    autoplay.reset();
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        std::vector<engine::SceneObject*> scopes;
        for (engine::SceneObject* root : scenes.GetSceneAt(i).GetRootGameObjects()) {
            if (root->GetComponent<foundation::SceneScope>() != nullptr) {
                scopes.push_back(root);
            } else {
                engine::Object::DestroyImmediate(root);
            }
        }
        for (engine::SceneObject* scope : scopes) engine::Object::DestroyImmediate(scope);
    }
    for (engine::SceneObject* root : scenes.DontDestroyOnLoadScene().GetRootGameObjects()) {
        if (root != projectObject) engine::Object::DestroyImmediate(root);
    }
    project->Dispose();
    std::fflush(stdout);
    return framesResult;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<frontend::RunnerOptions> options = frontend::RunnerOptions::Parse(argc, argv);
    if (!options) {
        return 2;
    }
    // A game that cannot start (its configuration asset, the data directory, the preference
    // store) says why in one line and leaves every file as it was, instead of aborting.
    try {
        frontend::Runner front(*options);
        return Run(front);
    } catch (const std::exception& failure) {
        std::fflush(stdout);
        std::fprintf(stderr, "game: cannot start: %s\n", failure.what());
        return 1;
    }
}

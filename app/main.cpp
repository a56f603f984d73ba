// The game runner. For now it boots the engine's runtime, scenes and overlay and the project-wide
// scope of the foundation, shows the frame loop (one line per phase with the frame's time and
// delta) and quits as the device would, saving the player's data.
// The window, its frame loop and the options (--headless steps a manual clock instead of
// waiting) are the front-end's.
#include "engine/app/Application.h"
#include "engine/app/ApplicationEvents.h"
#include "engine/app/Overlay.h"
#include "engine/audio/AudioSystem.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/LifetimeScope.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/EngineTypes.h"
#include "engine/types/TypeRegistry.h"
#include "datatables/flow/BlueprintReaderManager.h"
#include "datatables/flow/BlueprintsInstaller.h"
#include "datatables/flow/DataTablesTypes.h"
#include "foundation/FoundationTypes.h"
#include "foundation/config/VuskConfig.h"
#include "foundation/di/CorvaleInstaller.h"
#include "foundation/di/SceneScope.h"
#include "foundation/log/ILogService.h"
#include "screens/ScreenTypes.h"
#include "screens/manager/ScreenManagerInstaller.h"
#include "screens/queue/GameQueueActionInstaller.h"
#include "screens/widgets/LoadImageHelper.h"
#include "platform/LocalDeviceInstaller.h"
#include "platform/sdk/SdkJournal.h"
#include "services/ServicesTypes.h"
#include "template/QentroInstaller.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/userdata/UserDataManager.h"
#include "template/TemplateTypes.h"
#include "template_screens/TemplateScreensTypes.h"
#include "template_screens/collection_new/CollectionNewInstaller.h"
#include "template_screens/dailyreward/QentroDailyRewardInstaller.h"
#include "game/GameTypes.h"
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

// A start-up read that takes longer has hung; the run ends without it.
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
    // The project scope's own object: what the foundation puts on new objects lives under it.
    auto* projectObject = engine::SceneObject::Create("ProjectLifetimeScope");
    engine::Object::DontDestroyOnLoad(projectObject);
    engine::di::ContainerBuilder builder;
    foundation::CorvaleInstaller::UpperLayerInstallers upperLayers;
    upperLayers.RegisterBlueprints = &datatables::BlueprintsInstaller::RegisterBlueprints;
    upperLayers.RegisterScreenManager = &screens::ScreenManagerInstaller::RegisterScreenManager;
    upperLayers.RegisterGameQueueActionService = &screens::GameQueueActionInstaller::RegisterGameQueueActionService;
    upperLayers.RegisterLoadImageHelper = &screens::RegisterLoadImageHelper;
    foundation::CorvaleInstaller::RegisterCorvale(builder, projectObject->GetTransform(), upperLayers);
    game_template::QentroInstaller::UpperLayerInstallers templateLayers;
    templateLayers.RegisterCollectionItemViewHelper =
        &template_screens::CollectionNew::CollectionNewInstaller::RegisterCollectionItemViewHelper;
    templateLayers.RegisterDailyReward = &template_screens::QentroDailyRewardInstaller::RegisterDailyReward;
    game_template::QentroInstaller::RegisterQentro(builder, projectObject->GetTransform(), "UIToast", templateLayers);
    // The phone's services are this machine's stand-ins; what the game reports goes to analytics.jsonl.
    platform::LocalDeviceInstaller::RegisterLocalDevice(builder, runtime, platform::SdkJournal::InDataDirectory());
    auto project = builder.Build();
    // Every scene's scope is a child of it, built when its scene activates.
    foundation::SceneScope::SetProjectScope(project);
    project->Resolve<foundation::ILogService>()->Log("game: project scope built, config version " +
                                                         project->Resolve<foundation::VuskConfig>()->ConfigVersion(),
                                                     foundation::LogLevel::LOG);

    // Until the loading scene does it: the tables and the player's profile are read at start.
    auto tables = project->Resolve<datatables::BlueprintReaderManager>()->LoadBlueprint();
    auto profile = project->Resolve<game_template::UserDataManager>()->LoadUserData();
    auto announced = std::make_shared<bool>(false);
    engine::PhaseHandle ready = runtime.AddPhaseHandler(engine::FramePhase::LateUpdate, [&, announced] {
        if (*announced || !tables.IsCompleted() || !profile.IsCompleted()) return;
        *announced = true;
        if (tables.IsFaulted() || profile.IsFaulted()) {
            engine::Log::Error("game: the tables or the profile could not be loaded");
            return;
        }
        std::printf("game: level %d, %d coins\n", project->Resolve<game_template::QentroLevelDataController>()->CurrentLevel(),
                    project->Resolve<game_template::QentroInventoryDataController>()->GetCurrencyValue());
        std::fflush(stdout);
    });

    const int framesResult = front.Run(runtime, manual.get());
    // A headless run ends no earlier than its start-up reads (announced once both have ended),
    // which finish on workers in real time: its output and what it saves do not depend on how
    // fast this machine reads.
    if (manual != nullptr) {
        const auto deadline = std::chrono::steady_clock::now() + kStartUpReadLimit;
        while (!*announced && std::chrono::steady_clock::now() < deadline) {
            manual->Advance(std::chrono::nanoseconds(16'666'667));
            runtime.Step();
        }
    }
    // Quitting saves the player's data before anything is torn down.
    engine::ApplicationEvents::RaiseQuit();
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

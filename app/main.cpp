// The game runner. For now it boots the engine's runtime, scenes and overlay and the project-wide
// scope of the foundation, shows the frame loop (one line per phase with the frame's time and
// delta) and quits as the device would, saving the player's data.
// --headless steps a manual clock instead of waiting.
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
#include "datatables/flow/BlueprintsInstaller.h"
#include "datatables/flow/DataTablesTypes.h"
#include "foundation/FoundationTypes.h"
#include "foundation/config/VuskConfig.h"
#include "foundation/di/CorvaleInstaller.h"
#include "foundation/log/ILogService.h"
#include "screens/ScreenTypes.h"
#include "screens/manager/ScreenManagerInstaller.h"
#include "screens/queue/GameQueueActionInstaller.h"
#include "screens/widgets/LoadImageHelper.h"
#include "platform/LocalDeviceInstaller.h"
#include "platform/sdk/SdkJournal.h"
#include "services/ServicesTypes.h"
#include "template/QentroInstaller.h"
#include "template/TemplateTypes.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Options {
    int frames = 3;
    bool headless = false;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            const long frames = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || frames < 0 || frames > 1'000'000) {
                std::fprintf(stderr, "game: --frames wants a count from 0 to 1000000\n");
                return false;
            }
            options.frames = static_cast<int>(frames);
        } else {
            std::fprintf(stderr, "usage: game [--frames N] [--headless]\n");
            return false;
        }
    }
    return true;
}

int Run(const Options& options) {
    constexpr std::chrono::nanoseconds kFrame{16'666'667};

    std::shared_ptr<engine::IClock> clock;
    std::shared_ptr<engine::ManualClock> manual;
    if (options.headless) {
        manual = std::make_shared<engine::ManualClock>();
        clock = manual;
    } else {
        clock = std::make_shared<engine::SystemClock>();
    }
    engine::Clock::SetCurrent(clock);
    engine::Log::Info(options.headless ? "game: starting headless" : "game: starting");

    engine::Runtime runtime(clock);
    runtime.SetTargetFrameRate(60);
    engine::SceneManager scenes(runtime);
    engine::AudioSystem audio(runtime);
    engine::Overlay overlay(runtime);

    // Modules register their types in build order, then the project-wide scope composes them.
    engine::RegisterTypes(engine::TypeRegistry::Global());
    foundation::RegisterTypes(engine::TypeRegistry::Global());
    datatables::RegisterTypes(engine::TypeRegistry::Global());
    screens::RegisterTypes(engine::TypeRegistry::Global());
    services::RegisterTypes(engine::TypeRegistry::Global());
    game_template::RegisterTypes(engine::TypeRegistry::Global());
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
    game_template::QentroInstaller::RegisterQentro(builder, projectObject->GetTransform(), "UIToast");
    // The phone's services are this machine's stand-ins; what the game reports goes to analytics.jsonl.
    platform::LocalDeviceInstaller::RegisterLocalDevice(builder, runtime, platform::SdkJournal::InDataDirectory());
    auto project = builder.Build();
    project->Resolve<foundation::ILogService>()->Log("game: project scope built, config version " +
                                                         project->Resolve<foundation::VuskConfig>()->ConfigVersion(),
                                                     foundation::LogLevel::LOG);

    std::vector<engine::PhaseHandle> handles;
    for (auto phase : {engine::FramePhase::Input, engine::FramePhase::FixedUpdate, engine::FramePhase::Update,
                       engine::FramePhase::LateUpdate, engine::FramePhase::EndOfFrame}) {
        handles.push_back(runtime.AddPhaseHandler(phase, [phase] {
            const auto name = engine::ToString(phase);
            std::printf("frame %d: %.*s time=%.4f delta=%.4f\n", engine::Time::FrameCount(),
                        static_cast<int>(name.size()), name.data(), engine::Time::ScaledTime(),
                        engine::Time::DeltaTime());
        }));
    }

    if (options.headless) {
        for (int i = 0; i < options.frames && !engine::Application::QuitRequested(); ++i) {
            manual->Advance(kFrame);
            runtime.Step();
        }
    } else {
        runtime.Run([&] { return runtime.FrameCount() >= options.frames || engine::Application::QuitRequested(); });
    }
    // Quitting saves the player's data before anything is torn down.
    engine::ApplicationEvents::RaiseQuit();
    project->Dispose();
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        return 2;
    }
    // A game that cannot start (its configuration asset, the data directory, the preference
    // store) says why in one line and leaves every file as it was, instead of aborting.
    try {
        return Run(options);
    } catch (const std::exception& failure) {
        std::fflush(stdout);
        std::fprintf(stderr, "game: cannot start: %s\n", failure.what());
        return 1;
    }
}

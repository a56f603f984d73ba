// Cost of showing a popup over a screen through the screen manager and closing it again, with
// the presenter and view reused: the signals, the stack, re-parenting and the view's fades. The
// views have no transition timelines, so an open takes the one frame a popup waits for.
#include "engine/assets/AssetStore.h"
#include "engine/content/Document.h"
#include "engine/content/RegisterComponent.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/EngineTypes.h"
#include "engine/types/TypeRegistry.h"
#include "foundation/FoundationTypes.h"
#include "foundation/di/CorvaleInstaller.h"
#include "foundation/di/SceneScope.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PreferenceStore.h"
#include "screens/ScreenTypes.h"
#include "screens/manager/IScreenManager.h"
#include "screens/manager/ScreenManagerInstaller.h"
#include "screens/presenters/BasePopupPresenter.h"
#include "screens/presenters/BaseScreenPresenter.h"
#include "screens/views/BaseView.h"
#include "screens/views/PopupInfoAttribute.h"
#include "screens/views/ScreenInfoAttribute.h"
#include "testkit/GlobalsGuard.h"
#include "testkit/TempDirectory.h"
#include "testkit/TestRuntime.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using namespace screens;

// Drives a popup through repeated open and close cycles on a fully built project and scene scope.
// Two view documents are written to a temporary folder, and the presenters registered below name
// them by path. The type registry, preference store and asset roots are all set before the
// container is built. The screen and popup are then opened once outside the timing, and each timed
// cycle steps the test runtime until its task is complete.
class BenchView : public BaseView {
    BOOST_DESCRIBE_CLASS(BenchView, (BaseView), (), (), ())
};

// Gives screen and popup presenters the same dependency list and a binding step that does nothing,
// so the timing holds the manager's work and not a presenter's own.
template <class TBase>
class Quiet : public TBase {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService>;
    using TBase::TBase;
    // The co_return makes this a coroutine that ends without awaiting anything; an empty body
    // would return no Task.
    engine::Task<void> BindData() override { co_return; }
};
class BenchScreenPresenter final : public Quiet<BaseScreenPresenter<BenchView>> {
public:
    using Quiet::Quiet;
};
class BenchPopupPresenter final : public Quiet<BasePopupPresenter<BenchView>> {
public:
    using Quiet::Quiet;
};

// For "Popup" this writes Views/Popup.json under the root, while the presenter attributes name the
// same path without the extension.
void WriteView(const std::filesystem::path& root, const std::string& name) {
    std::filesystem::create_directories(root / "Views");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it.
    std::ofstream(root / "Views" / (name + ".json"))
        << R"({"name": ")" << name
        << R"(", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}, {"type": "UIScreenTransition"}, {"type": "BenchView"}]})";
}

void BM_OpenAndCloseAPopupOverAScreen(benchmark::State& state) {
    const testkit::TempDirectory folder;
    testkit::GlobalsGuard globals; // after the folder: the store that reads it is reset first
    const auto& root = folder.Path();
    WriteView(root, "Screen");
    WriteView(root, "Popup");

    auto& registry = engine::TypeRegistry::Global();
    foundation::RegisterTypes(registry);
    engine::RegisterTypes(registry);
    screens::RegisterTypes(registry);
    auto module = registry.Module("bench");
    // The short name is the one the JSON uses as the type of its last component, so the two must
    // change together.
    engine::content::RegisterComponent<BenchView>(module, "BenchView", "Bench.BenchView").Base<BaseView>();
    module.Class<BenchScreenPresenter>("BenchScreenPresenter", "Bench.BenchScreenPresenter")
        .Attribute(ScreenInfoAttribute("Views/Screen"));
    module.Class<BenchPopupPresenter>("BenchPopupPresenter", "Bench.BenchPopupPresenter")
        .Attribute(PopupInfoAttribute("Views/Popup"));
    platform::PreferenceStore::SetDefault(std::make_shared<platform::MemoryPreferenceStore>());
    // Both roots point at the folder that WriteView filled.
    engine::AssetStore::Default()->SetRoot(root);
    engine::content::Documents::SetRoot(root);
    {
        // The inner block destroys the scopes, the scenes and the runtime before the globals guard
        // and the folder go.
        testkit::TestRuntime runtime;
        engine::SceneManager scenes(runtime.GetRuntime());
        engine::di::ContainerBuilder builder;
        foundation::CorvaleInstaller::UpperLayerInstallers upper;
        upper.RegisterScreenManager = &ScreenManagerInstaller::RegisterScreenManager;
        foundation::CorvaleInstaller::RegisterCorvale(builder, nullptr, upper);
        auto project = builder.Build();
        auto scene = foundation::SceneScope::Load(project);
        auto manager = project->Resolve<IScreenManager>();
        // Takes the task by value, which keeps it alive while the runtime steps, and reads the
        // result only after the stepping ends.
        const auto run = [&](auto task) {
            runtime.RunUntil([&] { return task.IsCompleted(); });
            return task.GetResult();
        };
        // The screen stays open underneath for the whole run. The popup's first cycle is done here
        // to keep its set-up out of the timing.
        run(manager->OpenScreen<BenchScreenPresenter>());
        auto popup = run(manager->OpenScreen<BenchPopupPresenter>());
        run(manager->CloseCurrentScreen());

        // An iteration ends with the popup closed, so the next one starts from the same stack.
        for (auto _ : state) {
            run(manager->OpenScreen<BenchPopupPresenter>());
            run(manager->CloseCurrentScreen());
        }
        state.SetItemsProcessed(state.iterations());
        // Compares with the presenter from the untimed first open, which shows whether the last
        // close took effect.
        if (manager->CurrentActiveScreen().Value() == popup) state.SkipWithError("the popup stayed active");
        // The child scope is unloaded before the project scope it was loaded from.
        scene->Unload();
        project->Dispose();
    }
}
// The fixed count replaces the library's own search for one; an item is one open and close pair.
BENCHMARK(BM_OpenAndCloseAPopupOverAScreen)->Iterations(1000)->Unit(benchmark::kMicrosecond);

} // namespace

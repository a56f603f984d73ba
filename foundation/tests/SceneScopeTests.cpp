// Scene scopes as components of their scene documents: built under the project scope when the
// scene activates, disposed with it, and finding the scene's own components for the container.
#include "foundation/di/SceneScope.h"

#include "engine/content/Document.h"
#include "engine/content/RegisterComponent.h"
#include "engine/content/SceneDocuments.h"
#include "engine/core/Exceptions.h"
#include "engine/di/EntryPoints.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "foundation/di/DIExtensions.h"
#include "foundation/di/IDependencyContainer.h"
#include "foundation/di/InjectAttribute.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "testkit/LogCapture.h"
#include "testkit/ProjectScopeFixture.h"
#include "testkit/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace foundation {
namespace {

// A scene's own service, disposed with the scene's container.
struct Disposals {
    // Kept outside the scene's container, so the count can still be read after that container is
    // disposed.
    int count = 0;
};
// Dependencies names what the container passes to the constructor. Each Dispose adds one, so a
// second disposal of the same instance would show as 2.
class SceneService : public engine::di::IDisposable {
public:
    using Dependencies = engine::di::Deps<Disposals>;
    explicit SceneService(std::shared_ptr<Disposals> disposals) : disposals_(std::move(disposals)) {}
    void Dispose() override { ++disposals_->count; }

private:
    std::shared_ptr<Disposals> disposals_;
};

// A component placed in the scene, handed to the container by the scene's scope.
class Panel : public engine::Component {
public:
    using InjectDependencies = InjectAttribute<ILogService>;
    // Takes the services listed in InjectDependencies. The test compares the stored log with the
    // project's own to see that injection took place.
    void Construct(std::shared_ptr<ILogService> value) { log = std::move(value); }
    std::shared_ptr<ILogService> log;

private:
    BOOST_DESCRIBE_CLASS(Panel, (engine::Component), (), (), ())
};
// Registered with the scope but placed in no scene document, so that resolving it has to fail.
class Absent : public engine::Component {};

class MenuSceneScope : public SceneScope {
protected:
    // Asking for Absent here does not stop the container from being built; the error comes when it
    // is resolved. SceneService is registered under two types but remains one singleton, which the
    // disposal count of 1 relies on.
    void Configure(engine::di::ContainerBuilder& builder) override {
        builder.Register<SceneService>(engine::di::Lifetime::Singleton).AsSelf().As<engine::di::IDisposable>();
        RegisterComponentInHierarchy<Panel>(builder);
        RegisterComponentInHierarchy<Absent>(builder);
    }

private:
    BOOST_DESCRIBE_CLASS(MenuSceneScope, (SceneScope), (), (), ())
};

class SceneScopeTests : public testkit::ProjectScopeFixture {
protected:
    SceneScopeTests() {
        auto module = engine::TypeRegistry::Global().Module("scenescopetest");
        // The names "Panel" and "MenuSceneScope" are the ones the JSON below uses as component
        // types, so both places must change together.
        engine::content::RegisterComponent<Panel>(module, "Panel", "Test.Panel").Base<engine::Component>();
        engine::content::RegisterComponent<MenuSceneScope>(module, "MenuSceneScope", "Test.MenuSceneScope")
            .Base<SceneScope>();
        // An output file stream does not create missing folders and reports nothing by default, so
        // the folder has to exist before the documents are written.
        std::filesystem::create_directories(folder.Path() / "Scenes");
        // The panel sits under an inactive object: found all the same.
        std::ofstream(folder.Path() / "Scenes" / "Menu.json") << R"({"name": "Menu", "children": [
            {"name": "Scope", "components": [{"type": "MenuSceneScope"}]},
            {"name": "Canvas", "active": false, "children": [{"name": "Panel", "components": [{"type": "Panel"}]}]}]})";
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before a scene is loaded.
        std::ofstream(folder.Path() / "Scenes" / "Empty.json") << R"({"name": "Empty"})";
        engine::content::Documents::SetRoot(folder.Path());
        // The path is relative to the root set above and has no ".json" ending.
        engine::content::RegisterSceneDocument(scenes, "Menu", "Scenes/Menu");
        engine::content::RegisterSceneDocument(scenes, "Empty", "Scenes/Empty");
    }

    // SceneService is registered in the scene but takes Disposals from here, the parent. A test
    // that loads "Menu" and resolves the service needs this project, not a bare BuildProject().
    std::shared_ptr<engine::di::LifetimeScope> Project() {
        return BuildProject([this](engine::di::ContainerBuilder& builder) { builder.RegisterInstance(disposals); });
    }
    static MenuSceneScope* Scope() { return engine::Object::FindObjectOfType<MenuSceneScope>(true); }

    // Members are destroyed in reverse order, so the scene manager goes before the folder that
    // holds its documents.
    testkit::TempDirectory folder;
    engine::SceneManager scenes{runtime.GetRuntime()};
    std::shared_ptr<Disposals> disposals = std::make_shared<Disposals>();
};

// A scope whose build callback looks for the current container, as a presenter attached to a
// view of the scene does.
class StartingSceneScope : public SceneScope {
public:
    // Filled during the build by the callback below. The marker is an instance unique to this
    // scope, by which the test recognises whose container was seen.
    std::shared_ptr<IDependencyContainer> seen;
    struct Marker {};
    std::shared_ptr<Marker> marker = std::make_shared<Marker>();

protected:
    void Configure(engine::di::ContainerBuilder& builder) override {
        builder.RegisterInstance(marker);
        builder.RegisterBuildCallback([this](engine::di::IObjectResolver&) { seen = DIExtensions::GetCurrentContainer(); });
    }
};

// If the container became current only after its callbacks had run, the lookup inside the callback
// could not reach the marker.
TEST_F(SceneScopeTests, TheScenesContainerIsCurrentAlreadyInItsBuildCallbacks) {
    auto project = BuildProject();
    auto scope = SceneScope::Load<StartingSceneScope>(project);
    ASSERT_NE(scope->seen, nullptr);
    EXPECT_EQ(scope->seen->Resolve<StartingSceneScope::Marker>(), scope->marker);
}

TEST_F(SceneScopeTests, TheScopeIsBuiltUnderTheProjectWhenItsSceneLoadsAndDisposedWhenItGoes) {
    auto project = Project();
    scenes.LoadScene("Menu");
    ASSERT_NE(Scope(), nullptr);
    // Held in a local because the scope leaves with its scene, and the container is asked once
    // more after that.
    const auto container = Scope()->Container();
    ASSERT_NE(container, nullptr);
    // The log service is inherited from the project as the same instance, whereas each scope has a
    // signal bus of its own.
    EXPECT_EQ(container->Resolve<ILogService>(), project->Resolve<ILogService>());
    EXPECT_NE(container->Resolve<SignalBus>(), project->Resolve<SignalBus>());
    EXPECT_EQ(DIExtensions::GetCurrentContainer()->Resolve<SceneService>(), container->Resolve<SceneService>());

    // Loading another scene replaces "Menu" and disposes its scope. The project is still alive at
    // this point, yet GetCurrentContainer throws: it does not fall back to the project's
    // container.
    scenes.LoadScene("Empty");
    EXPECT_EQ(disposals->count, 1);
    EXPECT_THROW(container->Resolve<SceneService>(), engine::ObjectDisposedException);
    EXPECT_THROW(DIExtensions::GetCurrentContainer(), engine::InvalidOperationException);
}

TEST_F(SceneScopeTests, AHeldLoadBuildsTheScopeOnlyWhenTheSceneActivates) {
    auto project = Project();
    auto load = scenes.LoadSceneAsync("Menu");
    // Activation is held back before the first frame is stepped. Three frames later there is still
    // no scope to find, which ties its creation to activation and not to loading.
    load->SetAllowSceneActivation(false);
    runtime.StepFrames(3);
    EXPECT_EQ(Scope(), nullptr);

    load->SetAllowSceneActivation(true);
    ASSERT_TRUE(runtime.RunUntil([&] { return load->IsDone(); }));
    ASSERT_NE(Scope(), nullptr);
    EXPECT_TRUE(Scope()->IsLoaded());
}

TEST_F(SceneScopeTests, TheSceneComponentIsFoundInjectedAndAMissingOneNamesTypeAndScene) {
    auto project = Project();
    scenes.LoadScene("Menu");
    const auto container = Scope()->Container();

    auto panel = container->Resolve<Panel>();
    ASSERT_NE(panel, nullptr);
    // The object's name comes from the scene document, so this is the component placed there and
    // not one the container made. Resolving it again gives the same component.
    EXPECT_EQ(panel->GetSceneObject()->Name(), "Panel");
    EXPECT_EQ(panel->log, project->Resolve<ILogService>());
    EXPECT_EQ(container->Resolve<Panel>(), panel);
    try {
        container->Resolve<Absent>();
        ADD_FAILURE() << "resolved a component the scene does not hold";
    } catch (const engine::InvalidOperationException& e) {
        const std::string message = e.what();
        // The message is searched for its two useful parts, the type and the scene, so its other
        // wording may change freely.
        EXPECT_NE(message.find(engine::TypeKey::Of<Absent>().Name()), std::string::npos) << message;
        EXPECT_NE(message.find("Menu"), std::string::npos) << message;
    }
}

TEST_F(SceneScopeTests, WithoutAProjectScopeTheSceneLoadsWithoutAContainerAndSaysWhy) {
    // Capturing has to begin before the load, since the message is logged during it.
    testkit::LogCapture log;
    scenes.LoadScene("Menu");
    // The scope component itself exists; it is its container that was not built. The load does not
    // throw.
    ASSERT_NE(Scope(), nullptr);
    EXPECT_FALSE(Scope()->IsLoaded());
    EXPECT_TRUE(log.Contains("No project scope is built"));
}

} // namespace
} // namespace foundation

/*
 * Exercises the dependency container from single registrations up to the full project scope. Most
 * tests build a project scope through the fixture, load scene scopes or create child scopes under
 * it, and compare the resolved objects by identity or by counters they bump. Others use a bare
 * builder, where registering, building and resolving are separate steps and it matters which of
 * them fails. Type registrations live in a global registry, so tests that depend on its contents
 * set it up or reset it themselves.
 */
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/assets/Resources.h"
#include "engine/core/Exceptions.h"
#include "testkit/LogCapture.h"
#include "foundation/app/ApplicationPauseSignal.h"
#include "foundation/app/ApplicationQuitSignal.h"
#include "foundation/app/UpdateTimeAfterFocusSignal.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/config/VuskConfig.h"
#include "foundation/di/ContainerExtensions.h"
#include "foundation/di/ContainerUtils.h"
#include "foundation/di/DIExtensions.h"
#include "foundation/di/IDependencyContainer.h"
#include "foundation/di/IInitializable.h"
#include "foundation/di/ILateTickable.h"
#include "foundation/di/IFixedTickable.h"
#include "foundation/di/ITickable.h"
#include "foundation/di/InjectAttribute.h"
#include "foundation/di/UserDataLoadedSignal.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "testkit/ProjectScopeFixture.h"
#include "testkit/TempDirectory.h"
#include "testkit/TestSceneScope.h"
#include "foundation/userdata/IHandleUserDataServices.h"

#include <boost/describe/class.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace foundation {
namespace {

using engine::di::Lifetime;
using testkit::ProjectScopeFixture;
using testkit::TestSceneScope;

class ContainerTests : public ProjectScopeFixture {
protected:
    engine::SceneManager scenes{runtime.GetRuntime()};
};

// --- lifecycle -------------------------------------------------------------------------------------

struct InitCounter {
    int count = 0;
};

// The counter is shared with the test, so the count can be read whatever scope owns the object and
// however long it lives.
class CountedInitializable : public IInitializable {
public:
    using Dependencies = engine::di::Deps<InitCounter>;
    explicit CountedInitializable(std::shared_ptr<InitCounter> counter) : counter_(std::move(counter)) {}
    void Initialize() override { ++counter_->count; }

private:
    std::shared_ptr<InitCounter> counter_;
};
// A type of its own, so that the singleton and the scoped registration are told apart although
// both run the same code.
struct ProjectWide : CountedInitializable {
    using CountedInitializable::CountedInitializable;
};
struct PerScope : CountedInitializable {
    using CountedInitializable::CountedInitializable;
};

TEST_F(ContainerTests, AProjectSingletonIsInitialisedOnceWhileEachScopeInitialisesItsOwnScopedObjects) {
    auto singletonCount = std::make_shared<InitCounter>();
    auto scopedCount = std::make_shared<InitCounter>();
    auto project = BuildProject([&](engine::di::ContainerBuilder& builder) {
        builder
            .Register<ProjectWide>([&] { return std::make_shared<ProjectWide>(singletonCount); }, Lifetime::Singleton)
            .As<IInitializable>();
        builder.Register<PerScope>([&] { return std::make_shared<PerScope>(scopedCount); }, Lifetime::Scoped)
            .As<IInitializable>();
    });
    EXPECT_EQ(singletonCount->count, 1);
    // The project is a scope too and makes its own scoped object. Three scenes add one each, so
    // the count ends at 1 + 3 = 4.
    EXPECT_EQ(scopedCount->count, 1);

    std::vector<engine::Ref<TestSceneScope>> loaded;
    for (int i = 0; i < 3; ++i) loaded.push_back(SceneScope::Load<TestSceneScope>(project));
    // Gives the loaded scenes frames in which a repeated initialisation of the singleton would
    // show.
    runtime.StepFrames(2);

    EXPECT_EQ(singletonCount->count, 1);
    EXPECT_EQ(scopedCount->count, 4);
}

class FrameCounter : public ITickable, public ILateTickable, public IFixedTickable {
public:
    void Tick() override { ++ticks; }
    // In the first frame ticks is 1 and lateTicks 0, so the call counts. If it ran before Tick,
    // both would be 0 and it would not count; after one miss the gap never closes, so the totals
    // differ at the end.
    void LateTick() override {
        // Late ticks come after this frame's ticks.
        if (lateTicks == ticks - 1) ++lateTicks;
    }
    void FixedTick() override { ++fixedTicks; }
    int ticks = 0;
    int lateTicks = 0;
    int fixedTicks = 0;
};

TEST_F(ContainerTests, ASceneTickableTicksOnlyWhileItsSceneLives) {
    auto project = BuildProject();
    auto scene = SceneScope::Load<TestSceneScope>(project, [](engine::di::ContainerBuilder& builder) {
        builder.Register<FrameCounter>(Lifetime::Singleton)
            .As<ITickable>()
            .As<ILateTickable>()
            .As<IFixedTickable>()
            .AsSelf();
    });
    auto counter = scene->Container()->Resolve<FrameCounter>();

    runtime.StepFrames(3, 0.05f);
    EXPECT_EQ(counter->ticks, 3);
    EXPECT_EQ(counter->lateTicks, 3);
    // The number of fixed ticks in three frames depends on the fixed step, so the test only needs
    // some to have happened and none to follow the unload.
    const int fixedTicks = counter->fixedTicks;
    EXPECT_GT(fixedTicks, 0);

    // The test still holds the counter, so the object survives the unload; only its ticking has to
    // stop.
    scene->Unload();
    runtime.StepFrames(3, 0.05f);
    EXPECT_EQ(counter->ticks, 3);
    EXPECT_EQ(counter->lateTicks, 3);
    EXPECT_EQ(counter->fixedTicks, fixedTicks);
}

class Thrower : public ITickable {
public:
    void Tick() override { throw engine::InvalidOperationException("tick failed"); }
};
class Ticker : public ITickable {
public:
    void Tick() override { ++ticks; }
    int ticks = 0;
};

TEST_F(ContainerTests, AThrowingTickIsLoggedEveryFrameAndTheLaterTickablesStillTick) {
    auto project = BuildProject([](engine::di::ContainerBuilder& builder) {
        // Registered ahead of Ticker, so the exception is thrown before Ticker's turn in each
        // frame.
        builder.Register<Thrower>(Lifetime::Singleton).As<ITickable>();
        builder.Register<Ticker>(Lifetime::Singleton).As<ITickable>().AsSelf();
    });
    // Drops whatever was logged while building, so the counts below cover just the four frames.
    runtime.Log().Clear();
    runtime.StepFrames(4);

    EXPECT_EQ(project->Resolve<Ticker>()->ticks, 4);
    EXPECT_EQ(runtime.Log().Count(engine::LogSeverity::Exception, "tick failed"), 4u);
    // The same total without a severity filter shows that no failure is logged a second time at
    // another level.
    EXPECT_EQ(runtime.Log().Count("tick failed"), 4u);
}

// --- loose arguments ------------------------------------------------------------------------------

class IFoo {
public:
    virtual ~IFoo() = default;
};
class IBar {
public:
    virtual ~IBar() = default;
};
// Fits two parameters of Needs at once, whereas FooOnly fits just one. The pair separates matching
// per parameter from matching per argument.
class FooBar : public IFoo, public IBar {};
class FooOnly : public IFoo {};
class BaseService {
public:
    virtual ~BaseService() = default;
};
class DerivedService : public BaseService {};

// The dependency list has the same order as the constructor's parameters. The results stay public
// so that a test can compare each pointer.
class Needs {
public:
    using Dependencies = engine::di::Deps<IFoo, IBar, BaseService>;
    Needs(std::shared_ptr<IFoo> foo, std::shared_ptr<IBar> bar, std::shared_ptr<BaseService> base)
        : foo(std::move(foo)), bar(std::move(bar)), base(std::move(base)) {}
    std::shared_ptr<IFoo> foo;
    std::shared_ptr<IBar> bar;
    std::shared_ptr<BaseService> base;
};

TEST_F(ContainerTests, ExtraArgumentsFillEveryParameterTheyFitTheEarlierWinning) {
    // Declares which interfaces and bases each class has, so that arguments can be related to
    // parameter types other than their own.
    auto module = engine::TypeRegistry::Global().Module("test");
    module.Interface<IFoo>("IFoo", "Test.IFoo");
    module.Interface<IBar>("IBar", "Test.IBar");
    module.Class<FooBar>("FooBar", "Test.FooBar").Interface<IFoo, IBar>();
    module.Class<FooOnly>("FooOnly", "Test.FooOnly").Interface<IFoo>();
    module.Class<BaseService>("BaseService", "Test.BaseService");
    module.Class<DerivedService>("DerivedService", "Test.DerivedService").Base<BaseService>();

    // These come from the container and mark a parameter that no extra argument filled.
    auto fallback = std::make_shared<FooBar>();
    auto fallbackBase = std::make_shared<BaseService>();
    auto project = BuildProject([&](engine::di::ContainerBuilder& builder) {
        builder.RegisterInstance(fallback).As<IFoo>().As<IBar>();
        builder.RegisterInstance(fallbackBase);
    });
    auto container = project->Resolve<IDependencyContainer>();

    auto first = std::make_shared<FooBar>();
    auto second = std::make_shared<FooBar>();
    auto fooOnly = std::make_shared<FooOnly>();
    auto derived = std::make_shared<DerivedService>();
    // Expected results are raw pointers used for identity only; the shared pointers above own the
    // objects for the whole test.
    struct Case {
        const char* name;
        std::vector<Parameter> arguments;
        IFoo* foo;
        IBar* bar;
        BaseService* base;
    };
    // Each parameter takes the first argument that fits it. With {fooOnly, second}, IFoo gets
    // fooOnly, while IBar passes over it and gets second; BaseService fits neither and is
    // resolved. A null argument fills nothing, whether typed or a plain nullptr.
    const Case cases[] = {
        {"no arguments", {}, fallback.get(), fallback.get(), fallbackBase.get()},
        {"one fills two", {first}, first.get(), first.get(), fallbackBase.get()},
        {"the earlier wins", {first, second}, first.get(), first.get(), fallbackBase.get()},
        {"first fit per parameter", {fooOnly, second}, fooOnly.get(), second.get(), fallbackBase.get()},
        {"null is resolved", {std::shared_ptr<IFoo>(), nullptr}, fallback.get(), fallback.get(), fallbackBase.get()},
        {"derived fits a base", {derived}, fallback.get(), fallback.get(), derived.get()},
        {"as its base type", {std::shared_ptr<BaseService>(derived)}, fallback.get(), fallback.get(), derived.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both forms of Instantiate, by template argument and by type key, must choose the same
        // objects.
        auto typed = container->Instantiate<Needs>(c.arguments);
        auto byType =
            std::static_pointer_cast<Needs>(container->Instantiate(engine::TypeKey::Of<Needs>(), c.arguments));
        for (const auto& made : {typed, byType}) {
            EXPECT_EQ(made->foo.get(), c.foo);
            EXPECT_EQ(made->bar.get(), c.bar);
            EXPECT_EQ(made->base.get(), c.base);
        }
    }
}

// InjectDependencies names the parameters of Construct in order. Injection goes through that
// method, so it also works on an object the container did not create.
class InjectedView {
public:
    using InjectDependencies = InjectAttribute<ILogService, SignalBus>;
    void Construct(std::shared_ptr<ILogService> log, std::shared_ptr<SignalBus> bus) {
        this->log = std::move(log);
        this->bus = std::move(bus);
    }
    std::shared_ptr<ILogService> log;
    std::shared_ptr<SignalBus> bus;
};

TEST_F(ContainerTests, InjectCallsConstructWithTheScopesServices) {
    auto project = BuildProject();
    auto scene = SceneScope::Load<TestSceneScope>(project);
    // A plain local object: injection fills it in place and does not take ownership.
    InjectedView view;
    scene->Container()->Resolve<IDependencyContainer>()->Inject(view);

    EXPECT_EQ(view.log, project->Resolve<ILogService>());
    // The scene's own bus, not the project's.
    EXPECT_EQ(view.bus, scene->Container()->Resolve<SignalBus>());
    // The log is shared with the project, but the bus is separate per scope. Comparing only
    // against the scene would not reveal a shared bus.
    EXPECT_NE(view.bus, project->Resolve<SignalBus>());
}

// Does its counting in the constructor, so the count shows the moment of creation without anyone
// resolving it.
struct Eager {
    using Dependencies = engine::di::Deps<InitCounter>;
    explicit Eager(std::shared_ptr<InitCounter> counter) { ++counter->count; }
};

TEST_F(ContainerTests, AutoResolveMakesTheObjectWhenTheContainerIsBuilt) {
    auto made = std::make_shared<InitCounter>();
    engine::di::ContainerBuilder builder;
    builder.RegisterInstance(made);
    builder.Register<Eager>(Lifetime::Singleton);
    ContainerExtensions::AutoResolve<Eager>(builder);
    // Asking for automatic resolution only records the wish. Nothing exists until Build, which
    // then makes the object without a Resolve call.
    EXPECT_EQ(made->count, 0);
    auto scope = builder.Build();
    EXPECT_EQ(made->count, 1);
}

TEST_F(ContainerTests, AWrapperDoesNotKeepItsScopeAlive) {
    auto project = BuildProject();
    auto container = project->Resolve<IDependencyContainer>();
    // Watches the scope without owning it. After the reset below only the wrapper is left, and the
    // expired pointer proves that the wrapper holds no owning reference.
    std::weak_ptr<engine::di::LifetimeScope> watched = project;
    project.reset();
    EXPECT_TRUE(watched.expired());
    // The wrapper itself stays usable as an object, but resolving through it reports the missing
    // scope with an exception.
    EXPECT_THROW(container->Resolve<ILogService>(), engine::ObjectDisposedException);
}

// --- resources and templates ------------------------------------------------------------------------

struct LevelAsset {
    // The described member names are the keys used in the JSON document.
    std::string title;
    int moves = 0;
    BOOST_DESCRIBE_CLASS(LevelAsset, (), (title, moves), (), ())
};
struct MissingAsset {
    int moves = 0;
    BOOST_DESCRIBE_CLASS(MissingAsset, (), (moves), (), ())
};

class ContainerResourceTests : public ContainerTests {
protected:
    // Writes only the Levels/First document, which leaves Levels/Missing absent for the failure
    // case. The temporary stream closes at the end of its statement, so the document is complete
    // before anything reads it.
    ContainerResourceTests() {
        std::filesystem::create_directories(root_ / "Levels");
        std::ofstream(root_ / "Levels" / "First.json") << R"({"title": "Meadow", "moves": 12})";
    }
    // Has to be declared before root_, whose initializer reads its path.
    testkit::TempDirectory resources_;
    std::filesystem::path root_ = resources_.Path();
};

TEST_F(ContainerResourceTests, AResourceIsReadAtItsFirstResolutionAndAnAbsentOneFailsThenWithItsPath) {
    auto project = BuildProject(); // the real configuration asset, from the shipped content
    // Switched only after the project is built, because building reads the configuration from the
    // shipped content and this directory does not have it.
    engine::Resources::SetRoot(root_);
    engine::di::ContainerBuilder builder;
    ContainerExtensions::RegisterResource<LevelAsset>(builder, "Levels/First", Lifetime::Transient);
    ContainerExtensions::RegisterResource<MissingAsset>(builder, "Levels/Missing", Lifetime::Singleton);
    auto scope = builder.Build(); // registering an absent path does not fail

    auto first = scope->Resolve<LevelAsset>();
    EXPECT_EQ(first->title, "Meadow");
    EXPECT_EQ(first->moves, 12);
    // Transient means that a second resolution gives another object even though the document is
    // the same.
    EXPECT_NE(scope->Resolve<LevelAsset>(), first); // a copy per transient resolution

    try {
        // Caught by hand instead of with EXPECT_THROW so that the message, which names the path,
        // can be compared.
        scope->Resolve<MissingAsset>();
        FAIL() << "an absent resource resolved";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Levels/Missing not found");
    }
}

struct PrefabComponent {
    std::string madeFrom;
};

// Stands in for the scene layer: it records the requested path in the component, which shows that
// the registration passed the path and the component type through.
class FakeInstantiator : public IPrefabInstantiator {
public:
    // Returns null because the test goes through the component method below only.
    engine::SceneObject* InstantiatePrefab(engine::SceneObject&, engine::di::IObjectResolver&) override {
        return nullptr;
    }
    std::shared_ptr<void> InstantiateComponentInNewPrefabResource(std::string_view path, engine::TypeKey component,
                                                                  engine::di::IObjectResolver&) override {
        EXPECT_EQ(component, engine::TypeKey::Of<PrefabComponent>());
        auto made = std::make_shared<PrefabComponent>();
        made->madeFrom = std::string(path);
        return made;
    }
};

TEST_F(ContainerTests, APrefabComponentNeedsThePrefabInstantiatorOfTheSceneLayer) {
    engine::di::ContainerBuilder without;
    ContainerExtensions::RegisterComponentInNewPrefabResource<PrefabComponent>(without, "EventSystem",
                                                                               Lifetime::Singleton);
    // Building succeeds without an instantiator; its absence is reported when the component is
    // first resolved.
    auto scope = without.Build();
    try {
        scope->Resolve<PrefabComponent>();
        FAIL() << "a prefab component was made without scene objects";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "RegisterComponentInNewPrefabResource needs scene objects, and no IPrefabInstantiator "
                               "is registered.");
    }

    engine::di::ContainerBuilder with;
    with.RegisterInstance(std::make_shared<FakeInstantiator>()).As<IPrefabInstantiator>();
    ContainerExtensions::RegisterComponentInNewPrefabResource<PrefabComponent>(with, "EventSystem",
                                                                               Lifetime::Singleton);
    EXPECT_EQ(with.Build()->Resolve<PrefabComponent>()->madeFrom, "EventSystem");
}

TEST_F(ContainerTests, APrefabComponentGivenAParentIsMadeUnderItAndADestroyedParentFailsItsResolution) {
    auto project = BuildProject(); // the shipped content's "EventSystem" template
    auto* root = engine::SceneObject::Create("Root");
    // Alive while the registration is made and destroyed before the first resolution, so the
    // parent has to be examined again at that point.
    auto* gone = engine::SceneObject::Create("Gone");
    auto scope = project->CreateChild([&](engine::di::ContainerBuilder& builder) {
        ContainerExtensions::RegisterComponentInNewPrefabResource<engine::ui::EventSystem>(
            builder, "EventSystem", Lifetime::Singleton, root->GetTransform());
    });
    auto eventSystem = scope->Resolve<engine::ui::EventSystem>();
    // The registered transform becomes the direct parent of the new object.
    EXPECT_EQ(eventSystem->GetTransform()->Parent(), root->GetTransform());

    auto orphan = project->CreateChild([&](engine::di::ContainerBuilder& builder) {
        ContainerExtensions::RegisterComponentInNewPrefabResource<engine::ui::EventSystem>(
            builder, "EventSystem", Lifetime::Singleton, gone->GetTransform());
    });
    // Destroyed immediately, not at the end of a frame, since the resolution follows with no frame
    // in between.
    engine::Object::DestroyImmediate(gone);
    try {
        orphan->Resolve<engine::ui::EventSystem>();
        FAIL() << "a component was made under a destroyed parent";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "EventSystem: the parent has been destroyed.");
    }
    // The child scopes are disposed explicitly while the project scope that created them is still
    // alive.
    scope->Dispose();
    orphan->Dispose();
}

// --- replacing a framework class by its subclass --------------------------------------------------

class ScreenSettings {
public:
    // Makes the class polymorphic, so that the dynamic type can be read from a reference to the
    // base.
    virtual ~ScreenSettings() = default;
};
class TemplateSettings : public ScreenSettings {};
class GameSettings : public ScreenSettings {};
// Abstract and without a subclass, so there is nothing that could be created for it.
class NothingImplementsThis {
public:
    virtual ~NothingImplementsThis() = default;
    virtual void Run() = 0;
};

TEST_F(ContainerTests, RegisterFromDerivedTypePicksTheFirstSubclassAndTheFrameworkClassLast) {
    // Each case says which subclasses are registered and which class must result. With both
    // present, TemplateSettings wins because it is registered before GameSettings; with neither,
    // the framework class serves itself.
    struct Case {
        bool templateSubclass;
        bool gameSubclass;
        const char* expected;
    };
    for (const Case& c : {Case{false, false, "ScreenSettings"}, Case{false, true, "GameSettings"},
                          Case{true, true, "TemplateSettings"}}) {
        SCOPED_TRACE(c.expected);
        // Removes the types registered by the previous case; otherwise GameSettings from the
        // second case would already be there in the third.
        ResetRegistries();
        auto framework = engine::TypeRegistry::Global().Module("template");
        framework.Class<ScreenSettings>("ScreenSettings", "Corvale.ScreenSettings").Factory();
        if (c.templateSubclass) {
            framework.Class<TemplateSettings>("TemplateSettings", "Corvale.TemplateSettings")
                .Base<ScreenSettings>()
                .Factory();
        }
        if (c.gameSubclass) {
            engine::TypeRegistry::Global()
                .Module("game")
                .Class<GameSettings>("GameSettings", "Game.GameSettings")
                .Base<ScreenSettings>()
                .Factory();
        }
        engine::di::ContainerBuilder builder;
        ContainerUtils::RegisterFromDerivedType<ScreenSettings>(builder, Lifetime::Singleton);
        auto scope = builder.Build();
        const auto settings = scope->Resolve<ScreenSettings>();
        EXPECT_EQ(engine::TypeKey::OfInstance(*settings).Name(), c.expected);
        // A second resolution returns the same object, so the chosen subclass keeps the requested
        // singleton lifetime.
        EXPECT_EQ(scope->Resolve<ScreenSettings>(), settings);
    }

    engine::TypeRegistry::Global().Module("template").Interface<NothingImplementsThis>("NothingImplementsThis",
                                                                                      "Corvale.NothingImplementsThis");
    engine::di::ContainerBuilder builder;
    try {
        // Fails during registration, before any Build, when no type can be found.
        ContainerUtils::RegisterFromDerivedType<NothingImplementsThis>(builder, Lifetime::Singleton);
        FAIL() << "registered without a type";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "No derived type found for NothingImplementsThis");
    }
}

// --- the current scene's container ---------------------------------------------------------------

struct SceneMarker {
    // Identifies the scene whose container answered; each scene registers an instance with its own
    // name.
    std::string name;
};

// The name is captured by value, so the callback has its own copy. The marker is registered in the
// scene's scope and not in the project, which makes its resolution depend on the current scene.
engine::Ref<TestSceneScope> LoadScene(const std::shared_ptr<engine::di::LifetimeScope>& project,
                                          const std::string& name) {
    return SceneScope::Load<TestSceneScope>(project, [name](engine::di::ContainerBuilder& builder) {
        builder.RegisterInstance(std::make_shared<SceneMarker>(SceneMarker{name}));
    });
}

TEST_F(ContainerTests, GetCurrentContainerFollowsSceneChanges) {
    auto project = BuildProject();
    // With a project but no scene there is no current container, and asking for one throws instead
    // of falling back to the project.
    EXPECT_THROW(DIExtensions::GetCurrentContainer(), engine::InvalidOperationException);

    auto first = LoadScene(project, "first");
    EXPECT_EQ(DIExtensions::GetCurrentContainer()->Resolve<SceneMarker>()->name, "first");
    EXPECT_EQ(DIExtensions::CurrentSceneContext(), first);
    // The scene's own wrapper: the project's services are reachable through it too.
    EXPECT_EQ(DIExtensions::GetCurrentContainer()->Resolve<ILogService>(), project->Resolve<ILogService>());

    // While the cached scene lives it is reused, even with another scene loaded.
    auto second = LoadScene(project, "second");
    EXPECT_EQ(DIExtensions::GetCurrentContainer()->Resolve<SceneMarker>()->name, "first");

    // Once the cached scene is unloaded, the next lookup finds the other loaded scene.
    first->Unload();
    EXPECT_EQ(DIExtensions::GetCurrentContainer()->Resolve<SceneMarker>()->name, "second");
    // The overload with a receiver accepts a typed null pointer as well as nullptr and still
    // answers from the current scene.
    const SceneMarker* receiver = nullptr;
    EXPECT_EQ(DIExtensions::GetCurrentContainer(receiver)->Resolve<SceneMarker>()->name, "second");
    EXPECT_EQ(DIExtensions::GetCurrentContainer(nullptr)->Resolve<SceneMarker>()->name, "second");

    engine::Object::DestroyImmediate(second->GetSceneObject()); // a destroyed scene scope is gone as well
    EXPECT_THROW(DIExtensions::GetCurrentContainer(), engine::InvalidOperationException);
    // The failed lookup leaves nothing behind that would block a scene loaded later.
    auto third = LoadScene(project, "third");
    EXPECT_EQ(DIExtensions::GetCurrentContainer()->Resolve<SceneMarker>()->name, "third");
}

// --- the composition root ---------------------------------------------------------------------------

TEST_F(ContainerTests, RegisterCorvaleBuildsAProjectScopeWithTheFoundationServices) {
    // Uses the fixture's composition with no extra registrations, so what resolves here comes from
    // the standard setup.
    auto project = BuildProject();
    auto container = project->Resolve<IDependencyContainer>();
    auto bus = project->Resolve<SignalBus>();
    auto config = project->Resolve<VuskConfig>();
    auto log = project->Resolve<ILogService>();
    ASSERT_NE(container, nullptr);
    ASSERT_NE(bus, nullptr);
    ASSERT_NE(config, nullptr);
    ASSERT_NE(log, nullptr);

    // The registered configuration must match one loaded directly; the next check shows that
    // repeated resolution gives the same object.
    EXPECT_EQ(config->ConfigVersion(), VuskConfig::Load()->ConfigVersion());
    EXPECT_EQ(project->Resolve<VuskConfig>(), config);
    // The wrapper must hand out the very instances the scope does, not make its own.
    EXPECT_EQ(container->Resolve<ILogService>(), log);
    EXPECT_EQ(container->Resolve<SignalBus>(), bus); // Scoped: one per scope
    // Exactly one late-disposable object is expected, so registering another one in the
    // composition root changes this number.
    EXPECT_EQ(project->ResolveAll<ILateDisposable>().size(), 1u);

    EXPECT_NE(project->Resolve<IGameAssets>(), nullptr);

    // The player-data store writes through the preference store.
    auto store = project->Resolve<IHandleUserDataServices>();
    ASSERT_NE(store, nullptr);
    // Blocks until saving is done, so the count can be read directly. One SaveAll leads to one
    // save of the preferences.
    store->SaveAll().GetResult();
    EXPECT_EQ(preferences->SaveCount(), 1);

    // The declared signals can be fired at once.
    EXPECT_NO_THROW(bus->Fire<UserDataLoadedSignal>());
    EXPECT_NO_THROW(bus->Fire(ApplicationPauseSignal{true}));
    EXPECT_NO_THROW(bus->Fire<ApplicationQuitSignal>());
    EXPECT_NO_THROW(bus->Fire(UpdateTimeAfterFocusSignal{90.5}));
}

TEST_F(ContainerTests, RegisterCorvaleNeedsTheFoundationTypes) {
    // Empties the global registry after the fixture is set up, so the installer meets a process in
    // which the foundation types were never registered and must refuse with an exception.
    engine::TypeRegistry::Global().Reset();
    engine::di::ContainerBuilder builder;
    EXPECT_THROW(CorvaleInstaller::RegisterCorvale(builder, nullptr), engine::InvalidOperationException);
}

} // namespace
} // namespace foundation

/*
 * Runs the dependency injection container through registration, resolution and failure. A
 * ContainerBuilder collects registrations, Build turns them into a root scope, and CreateChild
 * adds scopes below it; the tests then ask those scopes to resolve, instantiate or inject the
 * small sample types declared first. Those types state what they need in Dependencies for the
 * constructor and in InjectDependencies for Construct. The fixture describes many of them in the
 * global type registry before a test body runs, because work by key or by runtime type has no C++
 * type to go by.
 */
#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/LifetimeScope.h"
#include "engine/types/TypeRegistry.h"
#include "testkit/GlobalsGuard.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::di {
namespace {

class ILogService {
public:
    virtual ~ILogService() = default;
    virtual std::string Id() const = 0;
};
class LogService : public ILogService {
public:
    std::string Id() const override { return "log"; }
};
// Answers with another Id than LogService, so a test can tell which of the two was injected.
class LoudLogService : public LogService {
public:
    std::string Id() const override { return "loud"; }
};

class IFirst {
public:
    virtual ~IFirst() = default;
    virtual std::string First() const = 0;
};
class IThird {
public:
    virtual ~IThird() = default;
    virtual std::string Third() const = 0;
};
// Deriving from IThird makes Service implement IThird without naming it, which the binding and
// registry checks rely on.
class ISecond : public IThird {
public:
    virtual std::string Second() const = 0;
};
// The virtual destructor makes the type polymorphic, so a Service held through a Base pointer
// still reveals its dynamic type.
class Base {
public:
    virtual ~Base() = default;
    std::string tag = "base";
};
// Several bases, so that a pointer aimed at the wrong subobject shows.
class Service : public Base, public IFirst, public ISecond {
public:
    // Used when the container makes the object, which gives the id "service"; the constructor
    // below lets a test tell its own instances apart.
    Service() = default;
    explicit Service(std::string id) : id_(std::move(id)) {}
    std::string First() const override { return "first:" + id_; }
    std::string Second() const override { return "second:" + id_; }
    std::string Third() const override { return "third:" + id_; }

private:
    std::string id_ = "service";
};
// Unknown to the type registry.
class Stranger : public IFirst {
public:
    std::string First() const override { return "first:stranger"; }
};

// The Dependencies list has the same order as the constructor parameters, and each listed type
// arrives as a shared_ptr.
class AudioService {
public:
    using Dependencies = Deps<ILogService>;
    explicit AudioService(std::shared_ptr<ILogService> log) : log(std::move(log)) {}
    std::shared_ptr<ILogService> log;
};
class GameRoot {
public:
    using Dependencies = Deps<AudioService>;
    explicit GameRoot(std::shared_ptr<AudioService> audio) : audio(std::move(audio)) {}
    std::shared_ptr<AudioService> audio;
};

// CycleA names CycleB in its list and its constructor before CycleB is defined; a declaration is
// enough for both uses.
class CycleB;
class CycleA {
public:
    using Dependencies = Deps<CycleB>;
    explicit CycleA(std::shared_ptr<CycleB>) {}
};
class CycleB {
public:
    using Dependencies = Deps<CycleA>;
    explicit CycleB(std::shared_ptr<CycleA>) {}
};
// Declares no dependencies; its cycle comes from a factory that resolves Loop again.
class Loop {};

class IPlugin {
public:
    virtual ~IPlugin() = default;
    virtual std::string Name() const = 0;
};
// Each letter gives a distinct type, so several registrations can share the IPlugin interface and
// still be told apart by Name.
template <char Letter>
class Plugin : public IPlugin {
public:
    std::string Name() const override { return std::string(1, Letter); }
};

// Two of its three parameters can be filled by one Service, which lets the loose argument test
// check how a single argument is shared out.
class Widget {
public:
    using Dependencies = Deps<IFirst, ISecond, ILogService>;
    Widget(std::shared_ptr<IFirst> first, std::shared_ptr<ISecond> second, std::shared_ptr<ILogService> log)
        : first(std::move(first)), second(std::move(second)), log(std::move(log)) {}
    std::shared_ptr<IFirst> first;
    std::shared_ptr<ISecond> second;
    std::shared_ptr<ILogService> log;
};

class Component {
public:
    virtual ~Component() = default;
};
// Has no constructor needs, so it can be created outside the container and filled later through
// Construct. All<IPlugin> asks for the whole collection and arrives as a vector.
class HudComponent : public Component {
public:
    using InjectDependencies = Deps<ILogService, All<IPlugin>>;
    void Construct(std::shared_ptr<ILogService> log, std::vector<std::shared_ptr<IPlugin>> plugins) {
        // The parameters hide the fields of the same name, so this-> is needed to reach the
        // fields.
        this->log = std::move(log);
        this->plugins = std::move(plugins);
    }
    std::shared_ptr<ILogService> log;
    std::vector<std::shared_ptr<IPlugin>> plugins;
};
// Both lists: Construct runs after the constructor.
class Presenter {
public:
    using Dependencies = Deps<ILogService>;
    using InjectDependencies = Deps<IFirst>;
    explicit Presenter(std::shared_ptr<ILogService> log) : log(std::move(log)) {}
    void Construct(std::shared_ptr<IFirst> first) {
        // log is set by the constructor, so a true value here proves that constructor injection
        // came before Construct.
        constructedFirst = log != nullptr;
        this->first = std::move(first);
    }
    std::shared_ptr<ILogService> log;
    std::shared_ptr<IFirst> first;
    bool constructedFirst = false;
};

// Takes a plain string, which is not something the container resolves here, so the test registers
// it with a factory.
struct Config {
    explicit Config(std::string path) : path(std::move(path)) {}
    std::string path;
};

// GoogleTest makes a new fixture object for each test, so SetUp describes the types again every
// time.
class ContainerTests : public ::testing::Test {
protected:
    void SetUp() override {
        auto module = TypeRegistry::Global().Module("test");
        module.Interface<ILogService>("ILogService", "Test.ILogService");
        // The one entry with a registry factory. Instantiating LogService by key in an empty scope
        // depends on it.
        module.Class<LogService>("LogService", "Test.LogService").Interface<ILogService>().Factory();
        // ILogService is not named here; it is reached through LogService, which lets a
        // LoudLogService argument fit an ILogService parameter.
        module.Class<LoudLogService>("LoudLogService", "Test.LoudLogService").Base<LogService>();
        module.Interface<IFirst>("IFirst", "Test.IFirst");
        module.Interface<IThird>("IThird", "Test.IThird");
        module.Interface<ISecond>("ISecond", "Test.ISecond").Interface<IThird>();
        module.Class<Base>("Base", "Test.Base");
        // IThird is left to be found through ISecond, so binding to implemented interfaces has to
        // follow interface bases too.
        module.Class<Service>("Service", "Test.Service").Base<Base>().Interface<IFirst, ISecond>();
        module.Class<AudioService>("AudioService", "Test.AudioService");
        module.Class<GameRoot>("GameRoot", "Test.GameRoot");
        module.Class<CycleA>("CycleA", "Test.CycleA");
        module.Class<CycleB>("CycleB", "Test.CycleB");
        module.Class<Loop>("Loop", "Test.Loop");
        module.Class<Widget>("Widget", "Test.Widget");
    }

    // As a member it is constructed before SetUp and destroyed after the test body, so its
    // lifetime covers the registry changes made in both.
    testkit::GlobalsGuard globals;
};

TEST_F(ContainerTests, LifetimesAcrossParentAndChildScopes) {
    // The flags say which pairs of resolutions must give the same object: twice in the root, root
    // and child, twice in the child, child and sibling.
    struct Case {
        Lifetime lifetime;
        bool sameInRoot;
        bool childSharesRoot;
        bool sameInChild;
        bool siblingsShare;
    };
    // Scoped is the mixed case: repeated calls on one scope agree, but root, child and sibling
    // each hold a different object.
    const Case cases[] = {
        {Lifetime::Transient, false, false, false, false},
        {Lifetime::Singleton, true, true, true, true},
        {Lifetime::Scoped, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.lifetime));
        ContainerBuilder builder;
        builder.Register<LogService>(c.lifetime).As<ILogService>();
        auto root = builder.Build();
        auto child = root->CreateChild();
        auto sibling = root->CreateChild();

        // Both pointers stay alive through the comparisons. Otherwise a freed Transient's address
        // could be reused and two different objects would look the same.
        const auto inRoot = root->Resolve<ILogService>();
        const auto inChild = child->Resolve<ILogService>();
        EXPECT_EQ(inRoot == root->Resolve<ILogService>(), c.sameInRoot);
        EXPECT_EQ(inChild == inRoot, c.childSharesRoot);
        EXPECT_EQ(inChild == child->Resolve<ILogService>(), c.sameInChild);
        EXPECT_EQ(inChild == sibling->Resolve<ILogService>(), c.siblingsShare);
    }
}

TEST_F(ContainerTests, SingletonTakesItsDependenciesFromTheScopeThatHoldsIt) {
    ContainerBuilder builder;
    builder.Register<LogService>(Lifetime::Singleton).As<ILogService>();
    builder.Register<AudioService>(Lifetime::Singleton);
    // Scoped, so root and child each build their own Widget and look up its log from where they
    // stand.
    builder.Register<Widget>(Lifetime::Scoped);
    builder.Register<Service>(Lifetime::Singleton).As<IFirst>().As<ISecond>();
    auto root = builder.Build();
    // The callback fills the child's own builder, so this second ILogService binding does not
    // reach the root.
    auto child = root->CreateChild([](ContainerBuilder& b) { b.Register<LoudLogService>(Lifetime::Singleton).As<ILogService>(); });

    // The child's own registration overrides for what the child builds, not for the parent's Singleton.
    EXPECT_EQ(child->Resolve<AudioService>()->log->Id(), "log");
    // The child finds its own LoudLogService first; the root's Widget below keeps the plain one.
    EXPECT_EQ(child->Resolve<Widget>()->log->Id(), "loud");
    EXPECT_EQ(root->Resolve<Widget>()->log->Id(), "log");
}

TEST_F(ContainerTests, BindingFormsDecideWhichTypesResolve) {
    // Each row pairs a way to register Service with the types under which it should then be found.
    struct Case {
        const char* name;
        std::function<void(ContainerBuilder&)> registerService;
        bool asFirst, asSecond, asThird, asSelf, asBase;
    };
    // With no binding chosen, a registration counts as self. Once one is chosen, self is no longer
    // implied: the "chosen base" row resolves as Base but not as Service.
    const Case cases[] = {
        {"interfaces", [](ContainerBuilder& b) { b.Register<Service>(Lifetime::Singleton).AsImplementedInterfaces(); },
         true, true, true, false, false},
        {"self", [](ContainerBuilder& b) { b.Register<Service>(Lifetime::Singleton).AsSelf(); },
         false, false, false, true, false},
        {"both", [](ContainerBuilder& b) { b.Register<Service>(Lifetime::Singleton).AsImplementedInterfacesAndSelf(); },
         true, true, true, true, false},
        {"chosen base", [](ContainerBuilder& b) { b.Register<Service>(Lifetime::Singleton).As<Base>(); },
         false, false, false, false, true},
        {"nothing chosen", [](ContainerBuilder& b) { b.Register<Service>(Lifetime::Singleton); },
         false, false, false, true, false},
        {"by key", [](ContainerBuilder& b) { b.Register(TypeKey::Of<Service>(), Lifetime::Singleton).As<ISecond>().As<IFirst>(); },
         true, true, false, false, false},
        {"ready instance", [](ContainerBuilder& b) { b.RegisterInstance(std::make_shared<Service>()).As<IThird>().AsSelf(); },
         false, false, true, true, false},
    };
    // Registration by key passes no C++ type, so the container has to learn beforehand how to
    // construct Service. The "by key" row needs this.
    Injectable<Service>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContainerBuilder builder;
        c.registerService(builder);
        auto scope = builder.Build();

        std::shared_ptr<IFirst> first;
        std::shared_ptr<ISecond> second;
        std::shared_ptr<IThird> third;
        std::shared_ptr<Service> self;
        std::shared_ptr<Base> base;
        // TryResolve reports a missing binding through its result instead of throwing, so one pass
        // can probe all five types.
        EXPECT_EQ(scope->TryResolve(first), c.asFirst);
        EXPECT_EQ(scope->TryResolve(second), c.asSecond);
        EXPECT_EQ(scope->TryResolve(third), c.asThird);
        EXPECT_EQ(scope->TryResolve(self), c.asSelf);
        EXPECT_EQ(scope->TryResolve(base), c.asBase);
        // Each pointer aims at its own subobject of the one object.
        if (first) {
            EXPECT_EQ(first->First(), "first:service");
        }
        if (second) {
            EXPECT_EQ(second->Second(), "second:service");
        }
        if (third) {
            EXPECT_EQ(third->Third(), "third:service");
        }
        if (base) {
            EXPECT_EQ(base->tag, "base");
        }
        if (first && third) {
            // dynamic_cast to void* yields the address of the complete object. The IFirst and
            // IThird pointers differ as subobjects, yet must lead to the same Service. The
            // "interfaces" and "both" rows reach this check.
            EXPECT_EQ(dynamic_cast<void*>(first.get()), dynamic_cast<void*>(third.get()));
        }
    }
}

TEST_F(ContainerTests, BindingByKeyUnderAnUnrelatedTypeIsRefused) {
    ContainerBuilder builder;
    // Kept as a reference so that the failing As call can be tested apart from Register, which
    // succeeds for LogService.
    auto& registration = builder.Register(TypeKey::Of<LogService>(), Lifetime::Singleton);
    // With only a key the compiler cannot check the relation, so As compares against the registry,
    // where LogService has no IFirst.
    EXPECT_THROW(registration.As<IFirst>(), InvalidOperationException);
    // Stranger is missing from the registry, so here Register itself throws, before any As call.
    EXPECT_THROW(builder.Register(TypeKey::Of<Stranger>(), Lifetime::Singleton), InvalidOperationException);
}

TEST_F(ContainerTests, ReadyInstanceIsSharedWithChildScopes) {
    auto log = std::make_shared<LogService>();
    ContainerBuilder builder;
    builder.RegisterInstance(log).As<ILogService>();
    auto root = builder.Build();
    auto child = root->CreateChild();
    // Compares with the original pointer: the scope hands out the very object that was given, not
    // a copy.
    EXPECT_EQ(root->Resolve<ILogService>(), log);
    EXPECT_EQ(child->Resolve<ILogService>(), log);
    // A ready instance counts as a Singleton of the root, and a child's collection leaves out its
    // parents' Singletons, although a single Resolve still finds it.
    EXPECT_TRUE(child->ResolveAll<ILogService>().empty());
}

TEST_F(ContainerTests, FactoryArgumentIsComputedOnFirstResolution) {
    for (const Lifetime lifetime : {Lifetime::Singleton, Lifetime::Transient}) {
        SCOPED_TRACE(static_cast<int>(lifetime));
        int computed = 0;
        // The counter is captured by reference, so copies of this function inside the factory
        // still add to the same variable.
        std::function<std::string()> path = [&computed] {
            ++computed;
            return std::string("GameConfigs/VuskConfig");
        };
        ContainerBuilder builder;
        builder.Register<Config>([path] { return std::make_shared<Config>(path()); }, lifetime);
        // A factory may resolve what it needs from the scope that resolves it.
        builder.Register<AudioService>(
            [](IObjectResolver& resolver) { return std::make_shared<AudioService>(resolver.Resolve<ILogService>()); },
            Lifetime::Singleton);
        // Registered after the factory that asks for it. That order is fine, because the factory
        // runs at resolution, when the builder's registrations are complete.
        builder.Register<LogService>(Lifetime::Singleton).As<ILogService>();
        auto scope = builder.Build();

        // Neither registration nor Build may run the factory.
        EXPECT_EQ(computed, 0);
        EXPECT_EQ(scope->Resolve<Config>()->path, "GameConfigs/VuskConfig");
        EXPECT_EQ(computed, 1);
        scope->Resolve<Config>();
        // The second Resolve reuses the kept Singleton, so the count stays 1; a Transient runs the
        // factory again and reaches 2.
        EXPECT_EQ(computed, lifetime == Lifetime::Singleton ? 1 : 2);
        // Equal pointers show that the resolver given to the factory reaches the same Singleton as
        // the scope.
        EXPECT_EQ(scope->Resolve<AudioService>()->log, scope->Resolve<ILogService>());
    }
}

TEST_F(ContainerTests, BuildCallbacksRunInRegistrationOrderRightAfterBuild) {
    std::vector<std::string> calls;
    ContainerBuilder builder;
    builder.Register<LogService>(Lifetime::Singleton).As<ILogService>();
    builder.RegisterBuildCallback([&](IObjectResolver&) { calls.push_back("first"); });
    // Resolving from inside a callback shows that the scope is already usable at that point.
    builder.RegisterBuildCallback([&](IObjectResolver& resolver) {
        calls.push_back("second:" + resolver.Resolve<ILogService>()->Id());
    });
    builder.RegisterBuildCallback([&](IObjectResolver&) { calls.push_back("third"); });
    EXPECT_TRUE(calls.empty());
    auto scope = builder.Build();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second:log", "third"}));
    // A builder serves for one Build; a second call throws instead of making another scope from
    // the same registrations.
    EXPECT_THROW(builder.Build(), InvalidOperationException);
}

// Reduces a collection to its letters, so that order and content can be compared in one check.
std::vector<std::string> Names(const std::vector<std::shared_ptr<IPlugin>>& plugins) {
    std::vector<std::string> names;
    for (const auto& plugin : plugins) names.push_back(plugin->Name());
    return names;
}

TEST_F(ContainerTests, ResolveAllIsTheScopeLocalCollection) {
    ContainerBuilder builder;
    // One plugin per lifetime in the root, so the child's list shows which lifetimes are passed
    // down.
    builder.Register<Plugin<'A'>>(Lifetime::Singleton).As<IPlugin>();
    builder.Register<Plugin<'B'>>(Lifetime::Scoped).As<IPlugin>();
    builder.Register<Plugin<'C'>>(Lifetime::Transient).As<IPlugin>();
    auto root = builder.Build();
    auto child = root->CreateChild([](ContainerBuilder& b) { b.Register<Plugin<'D'>>(Lifetime::Scoped).As<IPlugin>(); });
    auto grandchild = child->CreateChild();

    const auto inRoot = root->ResolveAll<IPlugin>();
    const auto inChild = child->ResolveAll<IPlugin>();
    const auto inGrandchild = grandchild->ResolveAll<IPlugin>();
    EXPECT_EQ(Names(inRoot), (std::vector<std::string>{"A", "B", "C"}));
    // Own registrations first, then the parents' that are not Singletons, nearest parent first.
    EXPECT_EQ(Names(inChild), (std::vector<std::string>{"D", "B", "C"}));
    // The grandchild registers nothing itself: D comes from its parent, then B and C from the
    // root. A is a Singleton of the root and is left out.
    EXPECT_EQ(Names(inGrandchild), (std::vector<std::string>{"D", "B", "C"}));

    // A parent's Scoped object is made anew for the child, and kept by it.
    EXPECT_NE(inChild[1], inRoot[1]);
    // Index 1 is B, which is Scoped, so asking the same child again returns the object it already
    // made.
    EXPECT_EQ(child->ResolveAll<IPlugin>()[1], inChild[1]);
    // D is Scoped as well, so the grandchild makes its own although the registration belongs to
    // its parent.
    EXPECT_NE(inGrandchild[0], inChild[0]);
    EXPECT_NE(inGrandchild[1], inChild[1]);
    // Index 2 is C, a Transient, so a second call on the same child gives a different object.
    EXPECT_NE(child->ResolveAll<IPlugin>()[2], inChild[2]);
    // A single resolution takes the last registration of the nearest scope that has one.
    EXPECT_EQ(child->Resolve<IPlugin>()->Name(), "D");
    // C was registered last in the root, so it wins there over A and B.
    EXPECT_EQ(root->Resolve<IPlugin>()->Name(), "C");
}

TEST_F(ContainerTests, LooseArgumentsFillParametersByRuntimeType) {
    const auto s1 = std::make_shared<Service>("s1");
    const auto s2 = std::make_shared<Service>("s2");
    const auto stranger = std::make_shared<Stranger>();
    // The last three strings are the texts expected from the three parts of the Widget; "service"
    // and "log" mean the scope supplied that part.
    struct Case {
        const char* name;
        // A Parameter is made from a typed shared_ptr, so the type it was handed in as can matter
        // besides the object's dynamic type, as the last two rows show.
        std::vector<Parameter> arguments;
        std::string first, second, log;
    };
    // In the row with s1 and s2, both parameters take s1 and s2 goes unused: the search starts
    // from the front for each parameter, and a match is not used up. A null is skipped, so in the
    // next row s2 serves both.
    const Case cases[] = {
        {"none", {}, "first:service", "second:service", "log"},
        {"one argument fills two parameters", {s1}, "first:s1", "second:s1", "log"},
        {"the earlier of two wins", {s1, s2}, "first:s1", "second:s1", "log"},
        {"a null argument is resolved instead", {std::shared_ptr<Service>(), s2}, "first:s2", "second:s2", "log"},
        {"a derived argument fits a base parameter", {std::make_shared<LoudLogService>()}, "first:service",
         "second:service", "loud"},
        {"through a base pointer, the dynamic type counts", {std::shared_ptr<Base>(s1)}, "first:s1", "second:s1", "log"},
        {"an unregistered type fits only itself", {stranger}, "first:service", "second:service", "log"},
        {"handed in as the parameter's type, it fits", {std::shared_ptr<IFirst>(stranger)}, "first:stranger",
         "second:service", "log"},
    };
    ContainerBuilder builder;
    // Supplies what no argument fits. The default constructor gives it the id "service".
    builder.Register<Service>(Lifetime::Singleton).AsImplementedInterfaces();
    builder.Register<LogService>(Lifetime::Singleton).As<ILogService>();
    auto scope = builder.Build();
    // Widget is not registered with the builder. This call lets the instantiation by key further
    // down find its constructor and needs.
    Injectable<Widget>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto widget = scope->Instantiate<Widget>(c.arguments);
        EXPECT_EQ(widget->first->First(), c.first);
        EXPECT_EQ(widget->second->Second(), c.second);
        EXPECT_EQ(widget->log->Id(), c.log);
        // By key, the same.
        const auto byKey = std::static_pointer_cast<Widget>(scope->Instantiate(TypeKey::Of<Widget>(), c.arguments));
        // static_pointer_cast makes no runtime check, so the target type has to match the key that
        // was passed.
        EXPECT_EQ(byKey->second->Second(), c.second);
    }
}

TEST_F(ContainerTests, InstantiateByKeyNeedsAWayToMakeTheType) {
    ContainerBuilder builder;
    auto scope = builder.Build();
    // Only a type registry factory: made without injection.
    EXPECT_EQ(std::static_pointer_cast<LogService>(scope->Instantiate(TypeKey::Of<LogService>()))->Id(), "log");
    try {
        // The registry knows Service but has no factory for it, and this test makes no Injectable
        // call for it, so there is no way to create one.
        scope->Instantiate(TypeKey::Of<Service>());
        FAIL() << "expected a failure";
    } catch (const InvalidOperationException& e) {
        // Looks for a part of the message, so further wording around it is allowed.
        EXPECT_NE(std::string(e.what()).find("Cannot instantiate Service"), std::string::npos) << e.what();
    }
}

TEST_F(ContainerTests, InjectFillsAnExistingObjectThroughItsDynamicType) {
    ContainerBuilder builder;
    builder.Register<LogService>(Lifetime::Singleton).As<ILogService>();
    builder.Register<Plugin<'A'>>(Lifetime::Singleton).As<IPlugin>();
    builder.Register<Plugin<'B'>>(Lifetime::Transient).As<IPlugin>();
    builder.Register<Service>(Lifetime::Singleton).As<IFirst>();
    builder.Register<Presenter>(Lifetime::Transient);
    auto scope = builder.Build();
    // HudComponent is neither registered with the builder nor described in SetUp. This call makes
    // its Construct known, so that Inject can find it from the object alone.
    Injectable<HudComponent>();

    HudComponent hud;
    // Component itself asks for nothing, so the fields can be filled only if Inject looks at the
    // dynamic type.
    Component& seenAsComponent = hud;
    scope->Inject(seenAsComponent);
    EXPECT_EQ(hud.log, scope->Resolve<ILogService>());
    // A collection parameter follows registration order and mixes lifetimes: A is a Singleton, B a
    // Transient.
    EXPECT_EQ(Names(hud.plugins), (std::vector<std::string>{"A", "B"}));

    // Here the scope makes the object itself, so constructor and Construct both run within one
    // Resolve.
    const auto presenter = scope->Resolve<Presenter>();
    EXPECT_TRUE(presenter->constructedFirst);
    EXPECT_EQ(presenter->first->First(), "first:service");
}

TEST_F(ContainerTests, MissingBindingNamesTheTypeAndWhatNeededIt) {
    struct Case {
        const char* name;
        std::function<void(LifetimeScope&)> resolve;
        std::string message;
    };
    // "Needed by" names the direct requester. The chain is added once more than one type is in the
    // making: GameRoot starts AudioService, which lacks ILogService, while resolving AudioService
    // alone gives no chain.
    const Case cases[] = {
        {"directly", [](LifetimeScope& s) { s.Resolve<ILogService>(); }, "No registration for ILogService."},
        {"by a constructor", [](LifetimeScope& s) { s.Resolve<AudioService>(); },
         "No registration for ILogService (needed by AudioService)."},
        {"deeper", [](LifetimeScope& s) { s.Resolve<GameRoot>(); },
         "No registration for ILogService (needed by AudioService). Resolving GameRoot -> AudioService."},
        {"by an instantiated type", [](LifetimeScope& s) { s.Instantiate<AudioService>(); },
         "No registration for ILogService (needed by AudioService)."},
    };
    // ILogService has no registration, so the four cases fail for the same reason and differ only
    // in the route to it.
    ContainerBuilder builder;
    builder.Register<AudioService>(Lifetime::Singleton);
    builder.Register<GameRoot>(Lifetime::Singleton);
    auto scope = builder.Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.resolve(*scope);
            // ADD_FAILURE records the problem and goes on, so the remaining cases still run.
            ADD_FAILURE() << "expected a failure";
        } catch (const InvalidOperationException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // Starts out non-null, so the check below proves that a failed TryResolve clears its output.
    std::shared_ptr<ILogService> log = std::make_shared<LogService>();
    EXPECT_FALSE(scope->TryResolve(log));
    EXPECT_EQ(log, nullptr);
}

TEST_F(ContainerTests, DependencyCycleIsReportedWithItsChain) {
    ContainerBuilder builder;
    // CycleA is a Singleton but is not finished when CycleB asks for it, so there is no kept
    // object to return and the lookup comes back to CycleA.
    builder.Register<CycleA>(Lifetime::Singleton);
    builder.Register<CycleB>(Lifetime::Transient);
    builder.Register<Loop>(
        [](IObjectResolver& resolver) {
            // Throws on the nested call, so the line after it is not reached. The cycle is hidden
            // in a lambda and can be noticed only while resolving.
            resolver.Resolve<Loop>();
            return std::make_shared<Loop>();
        },
        Lifetime::Transient);
    builder.Register<LogService>(Lifetime::Singleton).As<ILogService>();
    auto scope = builder.Build();

    try {
        scope->Resolve<CycleA>();
        ADD_FAILURE() << "expected a failure";
    } catch (const InvalidOperationException& e) {
        // The chain ends with the type that closes it, so the repeated name shows where the loop
        // starts.
        EXPECT_EQ(std::string(e.what()), "Circular dependency: CycleA -> CycleB -> CycleA.");
    }
    try {
        scope->Resolve<Loop>();
        ADD_FAILURE() << "expected a failure";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(std::string(e.what()), "Circular dependency: Loop -> Loop.");
    }
    // Nothing of the failed resolutions is left behind.
    try {
        scope->Resolve<AudioService>();
        ADD_FAILURE() << "expected a failure";
    } catch (const InvalidOperationException& e) {
        // No "Resolving" part may appear: the types listed by the two failed attempts must be gone
        // from the chain by now.
        EXPECT_EQ(std::string(e.what()), "No registration for AudioService.");
    }
    // The scope stays usable after failed resolutions.
    EXPECT_EQ(scope->Resolve<ILogService>()->Id(), "log");
}

} // namespace
} // namespace engine::di

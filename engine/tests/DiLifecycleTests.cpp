/*
 * Checks how a scope drives its entry objects and how it ends. Ticker and its subclasses count the
 * calls they get, either from the frames of a TestRuntime or from Tick, LateTick and FixedTick
 * called by hand. Recorded and Starter write to a shared Journal instead, so the exact order of
 * making, starting and disposing can be compared. Tests that use frames create the runtime before
 * Build and let it outlive the scope.
 */
#include "engine/core/Exceptions.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/LifetimeScope.h"
#include "testkit/LogCapture.h"
#include "engine/runtime/Runtime.h"
#include "testkit/TestRuntime.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::di {
namespace {

// Counts what the scope drives.
class Ticker : public IStartable, public ITickable, public ILateTickable, public IFixedTickable {
public:
    void Start() override { ++starts; }
    void Tick() override { ++ticks; }
    void LateTick() override { ++lateTicks; }
    void FixedTick() override { ++fixedTicks; }
    int starts = 0, ticks = 0, lateTicks = 0, fixedTicks = 0;
};
// A type of its own, so it can be registered and resolved apart from Ticker while sharing its
// counters; ChildTicker is there for the same reason.
class ScopedTicker : public Ticker {};
class ChildTicker : public Ticker {};

template <class T>
RegistrationOf<T>& RegisterTicker(ContainerBuilder& builder, Lifetime lifetime) {
    // The return type of Register depends on T, so the template keyword is needed before As;
    // without it the compiler would read the < as less-than. AsSelf lets the tests fetch the
    // object and read its counters.
    return builder.Register<T>(lifetime)
        .template As<IStartable>()
        .template As<ITickable>()
        .template As<ILateTickable>()
        .template As<IFixedTickable>()
        .AsSelf();
}

class FailingTicker : public ITickable {
public:
    void Tick() override { throw InvalidOperationException("tick failed"); }
};

TEST(DiLifecycleTests, EntryPointsRunOnTheRuntimeOnlyWhileTheirScopeLives) {
    testkit::TestRuntime runtime;
    int fixedSteps = 0;
    // Counts fixed steps apart from the tickers, since their number need not equal the number of
    // frames.
    auto countFixed = runtime.GetRuntime().AddPhaseHandler(FramePhase::FixedUpdate, [&] { ++fixedSteps; });

    ContainerBuilder builder;
    RegisterTicker<Ticker>(builder, Lifetime::Singleton);
    RegisterTicker<ScopedTicker>(builder, Lifetime::Scoped);
    auto root = builder.Build();
    auto child = root->CreateChild([](ContainerBuilder& b) { RegisterTicker<ChildTicker>(b, Lifetime::Scoped); });
    auto sibling = root->CreateChild();

    const auto singleton = root->Resolve<Ticker>();
    const auto rootScoped = root->Resolve<ScopedTicker>();
    const auto childScoped = child->Resolve<ScopedTicker>();
    const auto childOwn = child->Resolve<ChildTicker>();
    // If these were one object, two scopes would drive it and the counts below would mean nothing.
    ASSERT_NE(rootScoped, childScoped);

    // The scopes were built before the first frame, so the tick counts can be compared directly
    // with the frame count.
    runtime.RunFor(0.5f);
    const int frames = runtime.FrameCount();
    ASSERT_GT(fixedSteps, 0);
    // The parent's Singleton is driven by the parent alone, however many children it has; its
    // Scoped object is made and driven anew in each child.
    for (const auto& ticker : {singleton, std::static_pointer_cast<Ticker>(rootScoped),
                               std::static_pointer_cast<Ticker>(childScoped), std::static_pointer_cast<Ticker>(childOwn)}) {
        EXPECT_EQ(ticker->starts, 1);
        EXPECT_EQ(ticker->ticks, frames);
        EXPECT_EQ(ticker->lateTicks, frames);
        EXPECT_EQ(ticker->fixedTicks, fixedSteps);
    }
    // Resolved for the first time here, yet it has the full count: the scope made its entry
    // objects when it was created. One made now would show 0.
    EXPECT_EQ(sibling->Resolve<ScopedTicker>()->ticks, frames);

    child.reset(); // dropping the last reference ends the scope, as Dispose does
    sibling->Dispose();
    runtime.StepFrames(3);
    // The test still holds these pointers, so the counters stay readable after the scopes have
    // ended.
    EXPECT_EQ(childOwn->ticks, frames);
    EXPECT_EQ(childScoped->ticks, frames);
    EXPECT_EQ(singleton->ticks, frames + 3);
    EXPECT_EQ(rootScoped->ticks, frames + 3);
}

TEST(DiLifecycleTests, ThrowingTickIsLoggedEveryFrameAndTheOthersStillTick) {
    testkit::TestRuntime runtime;
    ContainerBuilder builder;
    builder.Register<FailingTicker>(Lifetime::Singleton).As<ITickable>();
    RegisterTicker<Ticker>(builder, Lifetime::Singleton);
    auto scope = builder.Build();

    runtime.StepFrames(4);
    // One entry per frame shows that a failing object is not dropped after its first exception.
    EXPECT_EQ(runtime.Log().Count(LogSeverity::Exception, "InvalidOperationException: tick failed"), 4u);
    EXPECT_EQ(scope->Resolve<Ticker>()->ticks, 4);
}

// Ends its own scene, as a scene's object that loads the next scene does.
class SceneCloser : public ITickable {
public:
    void Tick() override {
        ++ticks;
        // Calling an empty std::function would throw, so an unset callback is skipped.
        if (close) close();
    }
    std::function<void()> close;
    int ticks = 0;
};

TEST(DiLifecycleTests, AnEntryObjectMayEndItsOwnScopeDuringTick) {
    testkit::TestRuntime runtime;
    auto closer = std::make_shared<SceneCloser>();
    ContainerBuilder builder;
    builder.RegisterInstance(closer).As<ITickable>();
    RegisterTicker<Ticker>(builder, Lifetime::Singleton);
    auto scene = builder.Build();
    const auto ticker = scene->Resolve<Ticker>();
    // Watches the scope without keeping it alive; a second shared_ptr would stop the reset below
    // from ending it.
    std::weak_ptr<LifetimeScope> weakScene = scene;
    // Captures the variable by reference, so the reset releases the test's own reference while the
    // scope is inside its tick.
    closer->close = [&scene] { scene.reset(); };

    // Only the first of the three frames finds a scope to drive, hence the single tick counted
    // below.
    runtime.StepFrames(3);
    EXPECT_TRUE(weakScene.expired());
    EXPECT_EQ(closer->ticks, 1);
    // The scope finishes the pass it is in, then ends: no late tick, no later frame.
    EXPECT_EQ(ticker->ticks, 1);
    EXPECT_EQ(ticker->lateTicks, 0);
}

TEST(DiLifecycleTests, WithoutARuntimeTheScopeIsDrivenByHand) {
    // Build must find no current runtime; one left over would drive the scope too and spoil the
    // counts.
    ASSERT_EQ(Runtime::Current(), nullptr);
    ContainerBuilder builder;
    RegisterTicker<Ticker>(builder, Lifetime::Singleton);
    auto scope = builder.Build();
    const auto ticker = scope->Resolve<Ticker>();
    // Start does not wait for a runtime or for the first manual Tick.
    EXPECT_EQ(ticker->starts, 1);
    scope->Tick();
    scope->Tick();
    scope->LateTick();
    scope->FixedTick();
    EXPECT_EQ(ticker->ticks, 2);
    EXPECT_EQ(ticker->lateTicks, 1);
    EXPECT_EQ(ticker->fixedTicks, 1);
    scope->Dispose();
    // On a disposed scope Tick does nothing and does not throw, so the count stays 2.
    scope->Tick();
    EXPECT_EQ(ticker->ticks, 2);
}

struct Journal {
    std::vector<std::string> lines;
};

// Writes its making and disposing to the journal; N tells instances apart.
template <char Name>
class Recorded : public IDisposable {
public:
    using Dependencies = Deps<Journal>;
    explicit Recorded(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {
        // Increments before use, so the first Store is S1 and the second would be S2.
        label_ = std::string(1, Name) + std::to_string(++Made());
        journal_->lines.push_back("make " + label_);
    }
    void Dispose() override { journal_->lines.push_back("dispose " + label_); }
    // Each letter is a separate class with its own counter. The counter is static and outlives a
    // test, so exact labels need a reset first.
    static int& Made() {
        static int made = 0;
        return made;
    }

private:
    std::shared_ptr<Journal> journal_;
    std::string label_;
};
using Store = Recorded<'S'>;
using Cache = Recorded<'C'>;
using Exit = Recorded<'E'>;
using Screen = Recorded<'V'>;
using Temp = Recorded<'T'>;

class Starter : public IStartable {
public:
    using Dependencies = Deps<Journal>;
    explicit Starter(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    void Start() override { journal_->lines.push_back("start"); }

private:
    std::shared_ptr<Journal> journal_;
};

class External : public IDisposable {
public:
    void Dispose() override { ++disposed; }
    int disposed = 0;
};

TEST(DiLifecycleTests, DisposalGoesChildrenFirstThenEntriesThenNewestFirst) {
    // Other tests make Store objects too, and the lines compared below contain exact numbers.
    Store::Made() = Cache::Made() = Exit::Made() = Screen::Made() = Temp::Made() = 0;
    auto journal = std::make_shared<Journal>();
    auto external = std::make_shared<External>();
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.Register<Store>(Lifetime::Singleton);
    builder.Register<Cache>(Lifetime::Scoped);
    builder.Register<Temp>(Lifetime::Transient);
    // Bound as IDisposable, it becomes an entry object: Build makes it without a Resolve, and it
    // is disposed ahead of the ordinary objects.
    builder.Register<Exit>(Lifetime::Singleton).As<IDisposable>();
    builder.RegisterInstance(external).AsSelf().As<IDisposable>();
    builder.Register<Starter>(Lifetime::Singleton).As<IStartable>();
    builder.RegisterBuildCallback([](IObjectResolver& resolver) {
        resolver.Resolve<Journal>()->lines.push_back("callback");
    });
    auto root = builder.Build();
    root->Resolve<Store>();
    root->Resolve<Cache>();
    // T1 is held until the test ends, so it still exists when the root is disposed, unlike T2.
    auto keptTemp = root->Resolve<Temp>();
    root->Resolve<Temp>(); // let go at once: gone before the scope ends, nothing to dispose
    auto child = root->CreateChild([](ContainerBuilder& b) { b.Register<Screen>(Lifetime::Scoped); });
    child->Resolve<Cache>();
    child->Resolve<Screen>();

    // "callback", "make E1" and "start" come from Build; the rest follow the Resolve calls. Cache
    // is Scoped, so the child makes C2 beside the root's C1.
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"callback", "make E1", "start", "make S1", "make C1", "make T1",
                                                        "make T2", "make C2", "make V1"}));
    journal->lines.clear();
    root->Dispose();
    // The child goes first with V1 then C2, then the root's entry object E1, then the rest of the
    // root's objects from newest to oldest: T1, C1, S1.
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"dispose V1", "dispose C2", "dispose E1", "dispose T1",
                                                        "dispose C1", "dispose S1"}));
    EXPECT_TRUE(child->IsDisposed());
    // The container did not make this object, so it does not dispose it, although it is bound as
    // IDisposable.
    EXPECT_EQ(external->disposed, 0);
    root->Dispose();
    // Still the six lines of the first call: a second Dispose does nothing.
    EXPECT_EQ(journal->lines.size(), 6u);
    EXPECT_THROW(root->Resolve<Store>(), ObjectDisposedException);
    EXPECT_THROW(child->Resolve<Screen>(), ObjectDisposedException);
}

TEST(DiLifecycleTests, AFailingDisposeIsLoggedAndTheRestStillDispose) {
    struct Broken : IDisposable {
        void Dispose() override { throw InvalidOperationException("dispose failed"); }
    };
    testkit::LogCapture log;
    auto journal = std::make_shared<Journal>();
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.Register<Store>(Lifetime::Singleton);
    builder.Register<Broken>(Lifetime::Singleton);
    auto scope = builder.Build();
    scope->Resolve<Store>();
    // Resolved after Store and so disposed before it, which puts the exception in front of the
    // dispose that must still happen.
    scope->Resolve<Broken>();
    scope->Dispose();
    EXPECT_EQ(log.Count(LogSeverity::Exception, "dispose failed"), 1u);
    // rfind with position 0 tests for a prefix. The number is left open because this test does not
    // reset the counter.
    EXPECT_EQ(journal->lines.back().rfind("dispose S", 0), 0u);
}

// Holds its scope's resolver, as a container wrapper does.
class ResolverHolder {
public:
    using Dependencies = Deps<IObjectResolver>;
    explicit ResolverHolder(std::shared_ptr<IObjectResolver> resolver) : resolver(std::move(resolver)) {}
    std::shared_ptr<IObjectResolver> resolver;
};

TEST(DiLifecycleTests, ObjectsHoldingTheResolverDoNotKeepTheScopeAlive) {
    std::weak_ptr<LifetimeScope> weakScope;
    // Declared outside the block so that it outlives the scope that made the holder.
    std::shared_ptr<ResolverHolder> holder;
    {
        ContainerBuilder builder;
        builder.Register<ResolverHolder>(Lifetime::Singleton);
        builder.Register<Journal>(Lifetime::Singleton);
        auto scope = builder.Build();
        weakScope = scope;
        holder = scope->Resolve<ResolverHolder>();
        EXPECT_EQ(holder->resolver->Resolve<Journal>(), scope->Resolve<Journal>());
        // The child is destroyed before scope at the end of the block, so it does not keep its
        // parent alive either.
        auto child = holder->resolver->CreateChild();
        EXPECT_EQ(child->Parent(), scope);
    }
    EXPECT_TRUE(weakScope.expired());
    // The resolver object itself still exists through the holder, but its scope is gone, so using
    // it throws.
    EXPECT_THROW(holder->resolver->Resolve<Journal>(), ObjectDisposedException);
}

TEST(DiLifecycleTests, AScopeThatFailsToBuildDisposesWhatItMade) {
    auto journal = std::make_shared<Journal>();
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.Register<Store>(Lifetime::Singleton);
    builder.RegisterBuildCallback([](IObjectResolver& resolver) {
        // Store is made before the callback throws. Build then returns no scope, so the caller has
        // nothing to dispose and the cleanup must happen inside Build.
        resolver.Resolve<Store>();
        throw InvalidOperationException("configuration failed");
    });
    EXPECT_THROW(builder.Build(), InvalidOperationException);
    // ASSERT stops the test here, because back() on an empty vector is undefined.
    ASSERT_FALSE(journal->lines.empty());
    EXPECT_EQ(journal->lines.back().rfind("dispose S", 0), 0u);
}

} // namespace
} // namespace engine::di

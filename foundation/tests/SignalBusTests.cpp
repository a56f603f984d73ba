/*
 * Pins down how SignalBus keys, delivers and refuses handlers. A handler is identified by signal
 * type, target and method, so the tests build delegates afresh and expect them to match earlier
 * ones. Signals must be declared in a scope before they can be used; the fixture declares two in
 * the project, and scenes loaded under it have buses of their own that share those signals. Later
 * tests cover disposal, changes during a dispatch, exact error texts, and firing from worker
 * threads while the main thread subscribes.
 */
#include "foundation/signals/SignalBus.h"

#include "engine/scene/SceneManager.h"
#include "engine/core/Exceptions.h"
#include "foundation/di/IDependencyContainer.h"
#include "foundation/signals/SignalBusInstaller.h"
#include "testkit/ProjectScopeFixture.h"
#include "testkit/TestSceneScope.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace foundation {
namespace {

using testkit::ProjectScopeFixture;
using testkit::TestSceneScope;

struct LevelStartedSignal {
    int level = 0;
};
struct HintSignal {
    std::string text;
};
// Known to the type registry but declared in no scope, so using it is an error.
struct UndeclaredSignal {};
// Declared by a single scene in one of the tests, to show that the project and a sibling scene
// cannot use it.
struct SceneOnlySignal {};

template <class T>
using Callback = SignalBus::Callback<T>;
using Action = SignalBus::Action;

class Listener {
public:
    void OnLevelStarted(const LevelStartedSignal& signal) { levels.push_back(signal.level); }
    void OnHint(const HintSignal& signal) { hints.push_back(signal.text); }
    void OnAny() { ++calls; }
    // Shares the counter with OnAny but is a different method, hence a different key on the same
    // target.
    void OnAny2(const LevelStartedSignal&) { ++calls; }

    Callback<LevelStartedSignal> LevelHandler() {
        return Callback<LevelStartedSignal>::Bind(this, &Listener::OnLevelStarted, "OnLevelStarted");
    }
    Callback<HintSignal> HintHandler() { return Callback<HintSignal>::Bind(this, &Listener::OnHint, "OnHint"); }
    Action AnyHandler() { return Action::Bind(this, &Listener::OnAny, "OnAny"); }

    std::vector<int> levels;
    std::vector<std::string> hints;
    int calls = 0;
};

class SignalBusTests : public ProjectScopeFixture {
protected:
    engine::SceneManager scenes{runtime.GetRuntime()};

    SignalBusTests() {
        // The error texts expected below contain these short names, such as "LevelStartedSignal",
        // without the "Test." prefix.
        auto module = engine::TypeRegistry::Global().Module("test");
        module.Class<LevelStartedSignal>("LevelStartedSignal", "Test.LevelStartedSignal");
        module.Class<HintSignal>("HintSignal", "Test.HintSignal");
        module.Class<UndeclaredSignal>("UndeclaredSignal", "Test.UndeclaredSignal");
        module.Class<SceneOnlySignal>("SceneOnlySignal", "Test.SceneOnlySignal");
        // A type registration alone does not make a signal usable. The two types left out here are
        // needed undeclared by the tests.
        project = BuildProject([](engine::di::ContainerBuilder& builder) {
            SignalBusInstaller::DeclareSignal<LevelStartedSignal>(builder);
            SignalBusInstaller::DeclareSignal<HintSignal>(builder);
        });
        bus = project->Resolve<SignalBus>();
    }

    std::shared_ptr<engine::di::LifetimeScope> project;
    std::shared_ptr<SignalBus> bus;
    Listener listener;
};

// The signal type is part of the key. After the LevelStartedSignal entry is removed, the
// HintSignal one still delivers, which gives one call from two fires.
TEST_F(SignalBusTests, OneHandlerOnTwoTypesIsTwoIndependentSubscriptions) {
    bus->Subscribe<LevelStartedSignal>(listener.AnyHandler());
    bus->Subscribe<HintSignal>(listener.AnyHandler());
    bus->Unsubscribe<LevelStartedSignal>(listener.AnyHandler());

    bus->Fire(LevelStartedSignal{1});
    bus->Fire(HintSignal{"tap"});
    EXPECT_EQ(listener.calls, 1);
}

// A handler that ignores the signal is still compared by target and method, so a second
// AnyHandler() is a duplicate and a third can remove the first.
TEST_F(SignalBusTests, AHandlerWithoutArgumentIsKeyedByItself) {
    bus->Subscribe<LevelStartedSignal>(listener.AnyHandler());
    EXPECT_THROW(bus->Subscribe<LevelStartedSignal>(listener.AnyHandler()), engine::ArgumentException);
    bus->Fire(LevelStartedSignal{1});
    EXPECT_EQ(listener.calls, 1); // the first subscription stays, and only once

    bus->Unsubscribe<LevelStartedSignal>(listener.AnyHandler());
    bus->Fire(LevelStartedSignal{2});
    EXPECT_EQ(listener.calls, 1);
}

TEST_F(SignalBusTests, TwoDelegatesOfOneMethodAndTargetAreOneKey) {
    const auto first = listener.LevelHandler();
    const auto second = listener.LevelHandler();
    bus->Subscribe<LevelStartedSignal>(first);
    EXPECT_THROW(bus->Subscribe<LevelStartedSignal>(second), engine::ArgumentException);

    // Another target or another method is another key.
    Listener other;
    bus->Subscribe<LevelStartedSignal>(other.LevelHandler());
    bus->Subscribe<LevelStartedSignal>(
        Callback<LevelStartedSignal>::Bind(&listener, &Listener::OnAny2, "OnAny2"));

    // The second delegate removes what the first one subscribed, so nothing is left for the first
    // to remove. The fire of 3 then reaches other and OnAny2, but not OnLevelStarted on listener.
    EXPECT_TRUE(bus->TryUnsubscribe<LevelStartedSignal>(second));
    EXPECT_FALSE(bus->TryUnsubscribe<LevelStartedSignal>(first));
    bus->Fire(LevelStartedSignal{3});
    EXPECT_TRUE(listener.levels.empty());
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(other.levels, std::vector<int>{3});
}

TEST_F(SignalBusTests, FireWithoutArgumentDeliversADefaultValue) {
    bus->Subscribe<HintSignal>(listener.HintHandler());
    bus->Fire(HintSignal{"first"});
    // Without an argument a default HintSignal is sent, so the listener records an empty text
    // after "first".
    bus->Fire<HintSignal>();
    EXPECT_EQ(listener.hints, (std::vector<std::string>{"first", ""}));
}

// Having no subscribers and not being declared are different cases: the first is silent, the
// second throws.
TEST_F(SignalBusTests, FiringWithoutSubscribersDoesNothingButAnUndeclaredTypeFails) {
    EXPECT_NO_THROW(bus->Fire(LevelStartedSignal{1}));
    EXPECT_THROW(bus->Fire<UndeclaredSignal>(), engine::InvalidOperationException);
}

// The bus keeps no last value for newcomers: 1 is gone by the time the handler subscribes, and
// only 2 arrives.
TEST_F(SignalBusTests, AValueFiredBeforeASubscriptionNeverArrives) {
    bus->Fire(LevelStartedSignal{1});
    bus->Subscribe<LevelStartedSignal>(listener.LevelHandler());
    bus->Fire(LevelStartedSignal{2});
    EXPECT_EQ(listener.levels, std::vector<int>{2});
}

TEST_F(SignalBusTests, AfterLateDisposeTheBusOnlyFires) {
    Listener other;
    // The scene's bus shares the signal declared in the project. It stays alive while the
    // project's bus is disposed, and so shows that firing still works.
    auto scene = SceneScope::Load<TestSceneScope>(project);
    auto sceneBus = scene->Container()->Resolve<SignalBus>();
    sceneBus->Subscribe<LevelStartedSignal>(other.LevelHandler());

    bus->Subscribe<LevelStartedSignal>(listener.LevelHandler());
    bus->LateDispose();
    EXPECT_TRUE(bus->IsDisposed());
    // On a disposed bus, calls that would otherwise fail are quietly accepted: TryUnsubscribe
    // returns true for a handler that was not kept, and even an empty callback raises no error.
    bus->Subscribe<HintSignal>(listener.HintHandler());
    EXPECT_TRUE(bus->TryUnsubscribe<HintSignal>(listener.HintHandler()));
    EXPECT_NO_THROW(bus->Unsubscribe<LevelStartedSignal>(listener.LevelHandler()));
    EXPECT_NO_THROW(bus->Subscribe<LevelStartedSignal>(Callback<LevelStartedSignal>()));

    bus->Fire(LevelStartedSignal{4}); // still publishes, to the other bus's handlers
    bus->Fire(HintSignal{"lost"});
    EXPECT_TRUE(listener.levels.empty());
    EXPECT_TRUE(listener.hints.empty());
    EXPECT_EQ(other.levels, std::vector<int>{4});
}

// The remover is subscribed first and so runs first. Its target is still in line for the same
// value, so a dispatch that called a list copied at the start without checking it again would
// deliver 1.
TEST_F(SignalBusTests, AHandlerRemovedDuringADispatchIsNotCalled) {
    Listener later;
    bus->Subscribe<LevelStartedSignal>(Callback<LevelStartedSignal>(
        [&](const LevelStartedSignal&) { bus->Unsubscribe<LevelStartedSignal>(later.LevelHandler()); }));
    bus->Subscribe<LevelStartedSignal>(later.LevelHandler());
    bus->Fire(LevelStartedSignal{1});
    EXPECT_TRUE(later.levels.empty());
}

// The exception passes out of Fire to the caller, and the dispatch ends there. Handlers are called
// in order of subscription, so the throwing one must be subscribed first for this to show.
TEST_F(SignalBusTests, AThrowingHandlerLeavesFireAndTheLaterHandlersMissTheValue) {
    bus->Subscribe<LevelStartedSignal>(Callback<LevelStartedSignal>(
        [](const LevelStartedSignal&) { throw engine::InvalidOperationException("handler failed"); }));
    bus->Subscribe<LevelStartedSignal>(listener.LevelHandler());
    EXPECT_THROW(bus->Fire(LevelStartedSignal{1}), engine::InvalidOperationException);
    EXPECT_TRUE(listener.levels.empty());
}

TEST_F(SignalBusTests, ErrorsCarryTheirExactTexts) {
    // These two subscriptions make the first two cases below duplicates. Nothing is subscribed to
    // HintSignal, so its cases fail as not subscribed.
    bus->Subscribe<LevelStartedSignal>(listener.LevelHandler());
    bus->Subscribe<LevelStartedSignal>(listener.AnyHandler());
    // A lambda has no method name to report, so the message shows "<lambda>" in its place.
    const auto lambda = Callback<LevelStartedSignal>([](const LevelStartedSignal&) {});
    struct Case {
        std::function<void()> call;
        const char* message;
    };
    const Case cases[] = {
        {[&] { bus->Subscribe<LevelStartedSignal>(listener.LevelHandler()); },
         "LevelStartedSignal - Void OnLevelStarted(LevelStartedSignal) - Already subscribed"},
        {[&] { bus->Subscribe<LevelStartedSignal>(listener.AnyHandler()); },
         "LevelStartedSignal - Void OnAny() - Already subscribed"},
        {[&] { bus->Unsubscribe<HintSignal>(listener.HintHandler()); },
         "HintSignal - Void OnHint(HintSignal) - Not subscribed"},
        {[&] { bus->Unsubscribe<HintSignal>(listener.AnyHandler()); }, "HintSignal - Void OnAny() - Not subscribed"},
        {[&] { bus->Unsubscribe<LevelStartedSignal>(lambda); },
         "LevelStartedSignal - Void <lambda>(LevelStartedSignal) - Not subscribed"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << "no error for: " << c.message;
        } catch (const engine::ArgumentException& e) {
            // The catch would also take a derived exception, so the type name is checked to be
            // exactly this one.
            EXPECT_EQ(e.TypeName(), "ArgumentException");
            EXPECT_STREQ(e.what(), c.message);
        }
    }

    // Firing and subscribing to an undeclared signal give the same text. It names the signal
    // alone, not the handler.
    const std::function<void()> undeclared[] = {
        [&] { bus->Fire<UndeclaredSignal>(); },
        [&] { bus->Subscribe<UndeclaredSignal>(listener.AnyHandler()); },
    };
    for (const auto& call : undeclared) {
        try {
            call();
            ADD_FAILURE() << "an undeclared signal was accepted";
        } catch (const engine::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "UndeclaredSignal - Signal not declared");
        }
    }
    // A failed subscription is not kept.
    EXPECT_THROW(bus->Unsubscribe<UndeclaredSignal>(listener.AnyHandler()), engine::ArgumentException);

    // Both kinds of handler are refused when empty. TryUnsubscribe throws here as well: its false
    // result is kept for a valid handler that is not subscribed.
    const std::function<void()> nulls[] = {
        [&] { bus->Subscribe<LevelStartedSignal>(Callback<LevelStartedSignal>()); },
        [&] { bus->Subscribe<LevelStartedSignal>(Action()); },
        [&] { bus->Unsubscribe<LevelStartedSignal>(Callback<LevelStartedSignal>()); },
        [&] { bus->Unsubscribe<LevelStartedSignal>(Action()); },
        [&] { bus->TryUnsubscribe<LevelStartedSignal>(Callback<LevelStartedSignal>()); },
    };
    for (const auto& call : nulls) {
        try {
            call();
            ADD_FAILURE() << "a null handler was accepted";
        } catch (const engine::ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), "callback");
        }
    }
}

// The signals declared in the project connect the buses of all three scopes in both directions: 1
// is fired from the second scene, 2 from the project, and each listener records 1 and 2.
TEST_F(SignalBusTests, ASignalDeclaredInTheProjectReachesTheHandlersOfEveryScopesBus) {
    Listener inFirst;
    Listener inSecond;
    auto first = SceneScope::Load<TestSceneScope>(project, [](engine::di::ContainerBuilder& builder) {
        SignalBusInstaller::DeclareSignal<SceneOnlySignal>(builder);
    });
    auto second = SceneScope::Load<TestSceneScope>(project);
    auto firstBus = first->Container()->Resolve<SignalBus>();
    auto secondBus = second->Container()->Resolve<SignalBus>();
    // The scopes must have separate buses, or the deliveries below would prove nothing about
    // crossing between them.
    ASSERT_NE(firstBus, bus);
    ASSERT_NE(firstBus, secondBus);

    bus->Subscribe<LevelStartedSignal>(listener.LevelHandler());
    firstBus->Subscribe<LevelStartedSignal>(inFirst.LevelHandler());
    secondBus->Subscribe<LevelStartedSignal>(inSecond.LevelHandler());
    secondBus->Fire(LevelStartedSignal{1});
    bus->Fire(LevelStartedSignal{2});

    EXPECT_EQ(listener.levels, (std::vector<int>{1, 2}));
    EXPECT_EQ(inFirst.levels, (std::vector<int>{1, 2}));
    EXPECT_EQ(inSecond.levels, (std::vector<int>{1, 2}));

    // A signal declared in a scene is that scene's only.
    firstBus->Subscribe<SceneOnlySignal>(inFirst.AnyHandler());
    // A scene's declaration is visible neither to the scene beside it nor to the project above it,
    // and both of those throw.
    firstBus->Fire<SceneOnlySignal>();
    EXPECT_EQ(inFirst.calls, 1);
    EXPECT_THROW(secondBus->Fire<SceneOnlySignal>(), engine::InvalidOperationException);
    EXPECT_THROW(bus->Fire<SceneOnlySignal>(), engine::InvalidOperationException);

    // Unloading a scene ends its bus's subscriptions and no others.
    first->Unload();
    // The test's own pointer keeps the bus object alive after the unload, so it can still be asked
    // for its state.
    EXPECT_TRUE(firstBus->IsDisposed());
    bus->Fire(LevelStartedSignal{3});
    EXPECT_EQ(listener.levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(inFirst.levels, (std::vector<int>{1, 2}));
    EXPECT_EQ(inSecond.levels, (std::vector<int>{1, 2, 3}));
}

// The tables' read-progress signal is fired from workers while the main thread goes on
// subscribing and unsubscribing through the same bus: every handler hears a worker's fire made
// while it is subscribed, and none made after it is gone. Only joined probe threads fire level 2,
// so the counts are exact; the busy workers fire level 1 throughout.
TEST_F(SignalBusTests, WorkersFireWhileTheMainThreadSubscribes) {
    // OnLevel runs on whichever thread fires, so the count is atomic. Level 1 is ignored, because
    // the number of those fires depends on timing.
    struct Counter {
        std::atomic<int> probes{0};
        void OnLevel(const LevelStartedSignal& signal) {
            if (signal.level == 2) ++probes;
        }
    };
    // The join returns after the probe's Fire has ended, so the main thread goes on knowing that
    // the delivery was made or skipped.
    const auto probe = [this] { std::thread([this] { bus->Fire(LevelStartedSignal{2}); }).join(); };
    std::atomic<bool> stop{false};
    std::vector<std::thread> workers;
    for (int i = 0; i < 3; ++i) {
        workers.emplace_back([&] {
            while (!stop.load()) bus->Fire(LevelStartedSignal{1});
        });
    }
    // Sized at once, because a struct holding an atomic can be neither copied nor moved. The
    // elements also keep their addresses, which the bound handlers point to.
    std::vector<Counter> counters(50);
    for (auto& counter : counters) {
        auto handler = Callback<LevelStartedSignal>::Bind(&counter, &Counter::OnLevel, "OnLevel");
        bus->Subscribe<LevelStartedSignal>(handler);
        // The first probe finds the handler subscribed and adds one; the second comes after
        // Unsubscribe and must add nothing. Each of the 50 counters therefore ends at exactly 1: 0
        // would mean a lost fire, 2 a late one.
        probe();
        bus->Unsubscribe<LevelStartedSignal>(handler);
        probe();
    }
    // The workers use stop and the bus by reference, so they must be joined before these go.
    // Destroying a thread that is still joinable would end the program.
    stop = true;
    for (auto& worker : workers) worker.join();
    for (const auto& counter : counters) EXPECT_EQ(counter.probes.load(), 1);
}

} // namespace
} // namespace foundation

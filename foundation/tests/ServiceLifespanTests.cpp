#include "engine/scene/SceneManager.h"
#include "engine/app/ApplicationEvents.h"
#include "engine/broker/Subscriptions.h"
#include "engine/di/EntryPoints.h"
#include "engine/tasks/Lifespan.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "foundation/di/SceneScope.h"
#include "foundation/signals/SignalBus.h"
#include "foundation/signals/SignalBusInstaller.h"
#include "testkit/ProjectScopeFixture.h"
#include "testkit/TestSceneScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace foundation {
namespace {

struct RoundEndedSignal {
    int round = 0;
};

// What outlives the scene: the record of calls and the thing the service awaits.
struct RoundFeed {
    std::vector<std::string> calls;
    engine::TaskCompletionSource<int> nextRound;
};

// A scene service written to the rule: its subscriptions in a list that ends at Dispose, its
// coroutine stopping after the await once its lifespan has ended.
class RoundService : public engine::di::IDisposable {
public:
    using Dependencies = engine::di::Deps<SignalBus, RoundFeed>;
    RoundService(std::shared_ptr<SignalBus> signalBus, std::shared_ptr<RoundFeed> feed)
        : signalBus(std::move(signalBus)), feed(std::move(feed)) {}

    void Start() {
        subscriptions.Add(signalBus->SubscribeScoped<RoundEndedSignal>(
            SignalBus::Callback<RoundEndedSignal>::Bind(this, &RoundService::OnRoundEnded, "OnRoundEnded")));
        subscriptions.Add(engine::ApplicationEvents::Pause().Subscribe([this](bool paused) { OnPause(paused); }));
        AwaitNextRound().Forget();
    }
    void Dispose() override {
        subscriptions.EndAll();
        lifespan.End();
    }

private:
    engine::Task<void> AwaitNextRound() {
        const engine::CancellationToken life = lifespan.Token();
        const int round = co_await feed->nextRound.Task();
        life.ThrowIfCancellationRequested();
        rounds.push_back(round);
        feed->calls.push_back("round " + std::to_string(rounds.back()));
    }
    void OnRoundEnded(const RoundEndedSignal& signal) {
        rounds.push_back(signal.round);
        feed->calls.push_back("ended " + std::to_string(signal.round));
    }
    void OnPause(bool paused) { feed->calls.push_back(paused ? "paused" : "resumed"); }

    std::shared_ptr<SignalBus> signalBus;
    std::shared_ptr<RoundFeed> feed;
    // Touched by every call, so a call into a freed service is a use after free under ASan.
    std::vector<int> rounds;
    engine::Subscriptions subscriptions;
    engine::Lifespan lifespan;
};

class ServiceLifespanTest : public testkit::ProjectScopeFixture {
protected:
    ServiceLifespanTest() {
        project = BuildProject([this](engine::di::ContainerBuilder& builder) {
            SignalBusInstaller::DeclareSignal<RoundEndedSignal>(builder);
            builder.RegisterInstance(feed);
        });
        scene = SceneScope::Load<testkit::TestSceneScope>(project, [](engine::di::ContainerBuilder& builder) {
            builder.Register<RoundService>(engine::di::Lifetime::Scoped).AsSelf().As<engine::di::IDisposable>();
        });
    }
    ~ServiceLifespanTest() override {
        if (scene->IsLoaded()) scene->Unload();
        project->Dispose();
    }

    std::shared_ptr<RoundFeed> feed = std::make_shared<RoundFeed>();
    std::shared_ptr<engine::di::LifetimeScope> project;
    engine::SceneManager scenes{runtime.GetRuntime()};
    engine::Ref<testkit::TestSceneScope> scene;
};

TEST_F(ServiceLifespanTest, ALiveServiceHearsItsSignalsAndResumesAfterItsAwait) {
    scene->Container()->Resolve<RoundService>()->Start();
    project->Resolve<SignalBus>()->Fire(RoundEndedSignal{1});
    engine::ApplicationEvents::RaisePause(true);
    feed->nextRound.TrySetResult(2);
    EXPECT_EQ(feed->calls, (std::vector<std::string>{"ended 1", "paused", "round 2"}));
}

TEST_F(ServiceLifespanTest, AServiceDisposedMidAwaitIsNeitherCalledNorResumedIntoFreedMemory) {
    // The scene manager listens too.
    const auto othersListening = engine::ApplicationEvents::Pause().Count();
    std::weak_ptr<RoundService> service = scene->Container()->Resolve<RoundService>();
    service.lock()->Start();
    scene->Unload();
    ASSERT_TRUE(service.expired());
    // Lets go of the storage too (one block with the count), so a late touch is a use after free.
    service.reset();

    // What it awaited completes, and the signals it subscribed to fire, after it is gone.
    feed->nextRound.TrySetResult(2);
    project->Resolve<SignalBus>()->Fire(RoundEndedSignal{1});
    engine::ApplicationEvents::RaisePause(true);
    runtime.StepFrames(2);
    EXPECT_TRUE(feed->calls.empty());
    EXPECT_EQ(engine::ApplicationEvents::Pause().Count(), othersListening);
}

} // namespace
} // namespace foundation

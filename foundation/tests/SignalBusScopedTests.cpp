/*
 * Checks the handle returned by SubscribeScoped: disposing it ends its own subscription and
 * nothing else, and it stays harmless once the bus is disposed or gone. The fixture declares
 * ScoreSignal in a project scope and records the scores its handler receives, so each test reads
 * the outcome from that list.
 */
#include "foundation/signals/SignalBus.h"

#include "foundation/di/IDependencyContainer.h"
#include "foundation/signals/SignalBusInstaller.h"
#include "testkit/ProjectScopeFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace foundation {
namespace {

struct ScoreSignal {
    int score = 0;
};

class SignalBusScopedTest : public testkit::ProjectScopeFixture {
protected:
    SignalBusScopedTest() {
        project = BuildProject([](engine::di::ContainerBuilder& builder) {
            SignalBusInstaller::DeclareSignal<ScoreSignal>(builder);
        });
        bus = project->Resolve<SignalBus>();
    }

    void OnScore(const ScoreSignal& signal) { scores.push_back(signal.score); }
    // Builds a new delegate on each call. Target and method make it equal to earlier ones, so
    // Unsubscribe can be given a fresh one.
    SignalBus::Callback<ScoreSignal> Handler() {
        return SignalBus::Callback<ScoreSignal>::Bind(this, &SignalBusScopedTest::OnScore, "OnScore");
    }

    std::shared_ptr<engine::di::LifetimeScope> project;
    std::shared_ptr<SignalBus> bus;
    std::vector<int> scores;
};

TEST_F(SignalBusScopedTest, TheHandleEndsTheSubscriptionAndTheHandlerMayBeSubscribedAgain) {
    auto subscription = bus->SubscribeScoped<ScoreSignal>(Handler());
    bus->Fire(ScoreSignal{1});
    subscription.Dispose();
    bus->Fire(ScoreSignal{2});
    bus->Subscribe<ScoreSignal>(Handler());
    bus->Fire(ScoreSignal{3});
    EXPECT_EQ(scores, (std::vector<int>{1, 3}));
}

// The handle must stand for one subscription, not for the handler's key: if it removed by key, it
// would end the second subscription and the score 1 would be lost.
TEST_F(SignalBusScopedTest, AnOldHandleLeavesALaterSubscriptionOfTheSameHandlerAlone) {
    auto old = bus->SubscribeScoped<ScoreSignal>(Handler());
    bus->Unsubscribe<ScoreSignal>(Handler());
    bus->Subscribe<ScoreSignal>(Handler());
    old.Dispose();
    bus->Fire(ScoreSignal{1});
    EXPECT_EQ(scores, std::vector<int>{1});
}

TEST_F(SignalBusScopedTest, AHandleOutlivingItsBusOrItsDisposalDoesNothing) {
    auto scoped = bus->SubscribeScoped<ScoreSignal>(SignalBus::Action([this] { scores.push_back(0); }));
    bus->LateDispose();
    bus->Fire(ScoreSignal{1});
    EXPECT_TRUE(scores.empty());
    // Subscribing on a disposed bus does not throw; it returns an inactive handle.
    EXPECT_FALSE(bus->SubscribeScoped<ScoreSignal>(Handler()).IsActive());

    // A second bus on the same container, owned by the test alone, so that reset really destroys
    // it while its handle lives on.
    auto own = std::make_shared<SignalBus>(project->Resolve<IDependencyContainer>());
    auto onOwn = own->SubscribeScoped<ScoreSignal>(Handler());
    own.reset();
    // Under ASan a handle that reached back into the freed bus fails here.
    onOwn.Dispose();
    scoped.Dispose();
    bus->Fire(ScoreSignal{2});
    EXPECT_TRUE(scores.empty());
}

} // namespace
} // namespace foundation

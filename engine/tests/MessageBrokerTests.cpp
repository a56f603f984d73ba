/*
 * Checks that a broker delivers each message synchronously to the handlers subscribed at that
 * moment, in the order they subscribed. Every Subscribe returns a Subscription, and disposing or
 * destroying it ends the delivery. The harder cases change the set of handlers while a message is
 * being delivered, let a handler throw, let a handle outlive its broker, or publish from several
 * threads at once.
 */
#include "engine/broker/MessageBroker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

struct Ping {
    int value = 0;
};

TEST(MessageBrokerTests, DeliversToCurrentHandlersInOrderWithoutBuffering) {
    MessageBroker<Ping> broker;
    std::vector<std::string> calls;
    broker.Publish(Ping{1}); // nobody listens yet: lost, not buffered
    auto a = broker.Subscribe([&](const Ping& p) { calls.push_back("a" + std::to_string(p.value)); });
    auto b = broker.Subscribe([&](const Ping& p) { calls.push_back("b" + std::to_string(p.value)); });
    broker.Publish(Ping{2});
    b.Dispose();
    broker.Publish(Ping{3});
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b2", "a3"}));
}

TEST(MessageBrokerTests, HandlerRemovedDuringDispatchBeforeItsTurnIsNotCalled) {
    MessageBroker<Ping> broker;
    std::vector<std::string> calls;
    // The second handler owns state the first one tears down, as a screen disposed inside a
    // signal does; it must not run after that.
    auto victimState = std::make_unique<std::string>("alive");
    // Declared before the killer so that its handler can capture it, but assigned afterwards so
    // that the killer subscribes, and therefore runs, first.
    Subscription victim;
    auto killer = broker.Subscribe([&](const Ping&) {
        calls.push_back("killer");
        victim.Dispose();
        victimState.reset();
    });
    // If this ran after the killer it would dereference an empty pointer, so a broken rule could
    // crash the test as well as fail it.
    victim = broker.Subscribe([&](const Ping&) { calls.push_back("victim " + *victimState); });
    broker.Publish(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"killer"}));
}

TEST(MessageBrokerTests, HandlerAddedDuringDispatchGetsOnlyLaterMessages) {
    MessageBroker<Ping> broker;
    std::vector<int> late;
    std::optional<Subscription> added;
    auto first = broker.Subscribe([&](const Ping&) {
        // The optional makes the first handler subscribe only once. The new handler must miss
        // message 1, during which it was added, and get message 2.
        if (!added) added = broker.Subscribe([&](const Ping& p) { late.push_back(p.value); });
    });
    broker.Publish(Ping{1});
    broker.Publish(Ping{2});
    EXPECT_EQ(late, (std::vector<int>{2}));
}

TEST(MessageBrokerTests, ThrowingHandlerStopsTheDispatchAndReachesThePublisher) {
    MessageBroker<Ping> broker;
    bool secondCalled = false;
    auto a = broker.Subscribe([](const Ping&) { throw std::runtime_error("boom"); });
    auto b = broker.Subscribe([&](const Ping&) { secondCalled = true; });
    // The exception leaves Publish on the publisher's own stack, so the handlers after the
    // throwing one do not get this message.
    EXPECT_THROW(broker.Publish(Ping{}), std::runtime_error);
    EXPECT_FALSE(secondCalled);
}

TEST(MessageBrokerTests, SubscriptionOutlivingTheBrokerDisposesSafely) {
    Subscription handle;
    {
        MessageBroker<Ping> broker;
        handle = broker.Subscribe([](const Ping&) {});
        EXPECT_EQ(broker.HandlerCount(), 1u);
    }
    // The broker is already destroyed here, so disposing must not reach into it and must still
    // leave the handle inactive.
    handle.Dispose();
    EXPECT_FALSE(handle.IsActive());
}

TEST(MessageBrokerTests, PublishFromWorkersWhileMainSubscribes) {
    MessageBroker<Ping> broker;
    // Handlers run on whichever thread publishes, so the counter they share has to be atomic.
    std::atomic<int> received{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i) {
        workers.emplace_back([&] {
            while (!stop.load()) broker.Publish(Ping{1});
        });
    }
    for (int i = 0; i < 200; ++i) {
        // The subscription ends with each pass of the loop, so handlers come and go while the
        // workers publish. That is also why the count is zero at the end.
        auto s = broker.Subscribe([&](const Ping& p) { received += p.value; });
        broker.Publish(Ping{1});
    }
    // Must come before the joins, since the workers loop until they see it.
    stop = true;
    for (auto& w : workers) w.join();
    // Each of the 200 passes delivers at least the main thread's own message. Workers add an
    // unpredictable number more, so only the lower bound is checked.
    EXPECT_GE(received.load(), 200);
    EXPECT_EQ(broker.HandlerCount(), 0u);
}

} // namespace
} // namespace engine

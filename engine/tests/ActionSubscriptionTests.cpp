/*
 * Pins down when a handler's subscription ends: by Dispose, by destruction of its handle, or in
 * bulk through Subscriptions. The cases also cover a handle whose Action was destroyed or moved.
 */
#include "engine/broker/Subscriptions.h"
#include "engine/events/Action.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
namespace {

TEST(ActionSubscriptionTests, EndingTheHandleRemovesOnlyItsOwnHandler) {
    Action<int> action;
    std::vector<int> heard;
    auto first = action.Subscribe([&](int value) { heard.push_back(value); });
    auto second = action.Subscribe([&](int value) { heard.push_back(-value); });
    action.Invoke(1);
    first.Dispose();
    action.Invoke(2);
    // Both handlers hear 1, giving 1 and -1; only the second hears 2, giving -2.
    EXPECT_EQ(heard, (std::vector<int>{1, -1, -2}));
    EXPECT_EQ(action.Count(), 1u);
    {
        // The handle dies at the closing brace, which ends the subscription without a Dispose
        // call.
        const Subscription dropped = std::move(second);
    }
    EXPECT_TRUE(action.IsEmpty());
}

TEST(ActionSubscriptionTests, AHandleOutlivingItsActionDoesNothing) {
    std::optional<Action<>> action(std::in_place);
    int calls = 0;
    Subscriptions subscriptions;
    subscriptions.Add(action->Subscribe([&] { ++calls; }));
    action->Invoke();
    action.reset();
    // Under ASan a handle that reached back into the freed Action fails here.
    subscriptions.EndAll();
    EXPECT_EQ(calls, 1);
}

TEST(ActionSubscriptionTests, AMovedActionTakesItsSubscriptionsAndACopyDoesNot) {
    auto original = std::make_unique<Action<>>();
    int calls = 0;
    auto subscription = original->Subscribe([&] { ++calls; });
    Action<> moved = std::move(*original);
    Action<> copy = moved;
    // The handle was made by the original, so Dispose must now reach the moved Action. The one
    // call counted comes from the copy, whose handler stays.
    original.reset();
    subscription.Dispose();
    moved.Invoke();
    copy.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(moved.IsEmpty());
    EXPECT_EQ(copy.Count(), 1u);
}

TEST(ActionSubscriptionTests, SubscriptionsEndNewestFirstAndMayBeRefilledWhileEnding) {
    std::vector<int> ended;
    Subscriptions subscriptions;
    subscriptions.Add([&] { ended.push_back(1); });
    subscriptions.Add([&] {
        ended.push_back(2);
        subscriptions.Add([&] { ended.push_back(3); });
    });
    // The callback added during this pass waits for the next EndAll; only 2 and 1 run now.
    subscriptions.EndAll();
    EXPECT_EQ(ended, (std::vector<int>{2, 1}));
    EXPECT_FALSE(subscriptions.Empty());
    subscriptions.EndAll();
    EXPECT_EQ(ended, (std::vector<int>{2, 1, 3}));
}

} // namespace
} // namespace engine

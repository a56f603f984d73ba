#pragma once

#include "engine/broker/Subscription.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// The subscriptions an owner made, ended together (newest first) by EndAll or the owner's
// destruction. A service keeps one as a member, so it cannot forget to unsubscribe; a presenter's
// is ended after every close and hide. Fill it with the scoped forms (Action::Subscribe,
// SignalBus::SubscribeScoped, ObservableValue::Subscribe) or any ending.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { EndAll(); }

    void Add(Subscription subscription) { entries_.push_back(std::move(subscription)); }
    void Add(std::function<void()> end) { entries_.emplace_back(std::move(end)); }

    void EndAll() {
        // Taken out first: an ending may add to or end the list again.
        auto entries = std::move(entries_);
        entries_.clear();
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) it->Dispose();
    }
    bool Empty() const { return entries_.empty(); }

private:
    std::vector<Subscription> entries_;
};

} // namespace engine

#pragma once

#include "engine/broker/Subscription.h"
#include "engine/types/Describe.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace foundation {

// A value that tells its subscribers of every change: a new subscriber is called at once with the
// current value, then with each value that differs from the one before. Subscribe returns the
// subscription; disposing it ends the calls (a handler disposed during a notification is not called
// after that). Copying takes the value only: a copy has no subscribers, and assigning one
// ObservableValue to another sets the value, so the target's subscribers hear of it.
//
// Player data stores it as {"value": ...}. Main thread only.
template <class T>
class ObservableValue {
public:
    using Handler = std::function<void(const T&)>;

    ObservableValue() = default;
    explicit ObservableValue(T initial) : value(std::move(initial)) {}
    ObservableValue(const ObservableValue& other) : value(other.value) {}
    ObservableValue& operator=(const ObservableValue& other) {
        if (this != &other) SetValue(other.value);
        return *this;
    }

    const T& Value() const { return value; }
    void SetValue(T next) {
        if (next == value) return;
        value = std::move(next);
        // A snapshot: handlers added during the calls wait for the next change.
        const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (entry->active) entry->handler(value);
        }
    }

    [[nodiscard]] engine::Subscription Subscribe(Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{std::move(handler), true});
        entries_.push_back(entry);
        engine::Subscription subscription([this, entry, alive = std::weak_ptr<bool>(alive_)] {
            entry->active = false;
            if (!alive.expired()) std::erase(entries_, entry);
        });
        entry->handler(value);
        return subscription;
    }

    std::size_t SubscriberCount() const { return entries_.size(); }

private:
    struct Entry {
        Handler handler;
        bool active;
    };

    T value{};
    std::vector<std::shared_ptr<Entry>> entries_;
    // Expires with this object, so a subscription disposed after it does not touch it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    BOOST_DESCRIBE_CLASS(ObservableValue, (), (), (), (value))
};

} // namespace foundation

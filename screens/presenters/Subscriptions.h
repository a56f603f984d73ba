#pragma once

#include "engine/events/Action.h"
#include "foundation/signals/SignalBus.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace screens {

// What a presenter subscribed while open: every entry ends at the presenter's next Dispose (after
// each close and hide), so a subclass cannot forget one. Subscribe again in BindData or
// OnViewReady.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { EndAll(); }

    // Any ending.
    void Add(std::function<void()> end) { ends_.push_back(std::move(end)); }

    template <class TSignal>
    void Subscribe(const std::shared_ptr<foundation::SignalBus>& bus,
                   const foundation::SignalBus::Callback<TSignal>& handler) {
        bus->Subscribe<TSignal>(handler);
        std::weak_ptr<foundation::SignalBus> weak = bus;
        Add([weak, handler] {
            if (auto alive = weak.lock()) alive->TryUnsubscribe<TSignal>(handler);
        });
    }

    // A listener on an event of an object that may go first: the event is reached through a
    // function that returns null once its owner is gone.
    template <class... Args>
    void Listen(std::function<engine::Action<Args...>*()> event, typename engine::Action<Args...>::Handler handler) {
        if (auto* target = event()) {
            auto added = target->Add(std::move(handler));
            Add([event = std::move(event), added] {
                if (auto* alive = event()) alive->Remove(added);
            });
        }
    }

    // Ends every entry, newest first.
    void EndAll() {
        auto ends = std::move(ends_);
        ends_.clear();
        for (auto it = ends.rbegin(); it != ends.rend(); ++it) {
            (*it)();
        }
    }
    bool Empty() const { return ends_.empty(); }

private:
    std::vector<std::function<void()>> ends_;
};

} // namespace screens

#pragma once

#include "engine/broker/Subscription.h"
#include "engine/events/Delegate.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A multicast event: an ordered list of handlers, called in the order they were added. Where a
// callback has one listener and is never removed, a plain std::function is enough; use Action
// where listeners come and go.
//
// Invoke calls the list as it was when the call began: a handler added or removed by a handler
// does not change that call, only later ones. A handler that throws ends the call; the exception
// reaches the caller of Invoke. Main thread only.
//
// Subscribe is the scoped form of Add: the handle removes the handler when it ends, and does
// nothing once the Action is gone. A moved Action takes its subscriptions along; a copy has the
// handlers but not the subscriptions.
template <class... Args>
class Action {
public:
    using Handler = Delegate<void(Args...)>;

    Action() = default;
    Action(const Action& other) : handlers_(other.handlers_) {}
    Action(Action&& other) noexcept : handlers_(std::move(other.handlers_)), anchor_(std::move(other.anchor_)) {
        if (anchor_ != nullptr) *anchor_ = this;
    }
    Action& operator=(const Action& other) {
        handlers_ = other.handlers_;
        return *this;
    }
    Action& operator=(Action&& other) noexcept {
        if (this != &other) {
            Detach();
            handlers_ = std::move(other.handlers_);
            anchor_ = std::move(other.anchor_);
            if (anchor_ != nullptr) *anchor_ = this;
        }
        return *this;
    }
    ~Action() { Detach(); }

    // Adding an empty handler does nothing. Returns the handler, so that a lambda can be removed later.
    Handler Add(Handler handler) {
        if (handler.IsEmpty()) return handler;
        auto next = handlers_ != nullptr ? std::make_shared<std::vector<Handler>>(*handlers_)
                                         : std::make_shared<std::vector<Handler>>();
        next->push_back(handler);
        handlers_ = std::move(next);
        return handler;
    }

    // Removes the last handler equal to this one; false when there is none.
    bool Remove(const Handler& handler) {
        if (handlers_ == nullptr || handler.IsEmpty()) return false;
        const auto found = std::find(handlers_->rbegin(), handlers_->rend(), handler);
        if (found == handlers_->rend()) return false;
        auto next = std::make_shared<std::vector<Handler>>(*handlers_);
        next->erase(next->begin() + (std::distance(found, handlers_->rend()) - 1));
        handlers_ = next->empty() ? nullptr : std::move(next);
        return true;
    }

    // An empty handler gives an inactive subscription.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        if (handler.IsEmpty()) return {};
        Add(handler);
        if (anchor_ == nullptr) anchor_ = std::make_shared<Action*>(this);
        return Subscription([anchor = std::weak_ptr<Action*>(anchor_), handler = std::move(handler)] {
            if (const auto alive = anchor.lock(); alive != nullptr && *alive != nullptr) (*alive)->Remove(handler);
        });
    }

    Action& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    Action& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

    void Invoke(const Args&... args) const {
        // The list is never changed in place, so holding it is the snapshot.
        const auto snapshot = handlers_;
        if (snapshot == nullptr) return;
        for (const auto& handler : *snapshot) handler(args...);
    }
    void operator()(const Args&... args) const { Invoke(args...); }

    void Clear() { handlers_.reset(); }
    bool IsEmpty() const noexcept { return handlers_ == nullptr; }
    std::size_t Count() const noexcept { return handlers_ != nullptr ? handlers_->size() : 0; }

private:
    void Detach() noexcept {
        if (anchor_ != nullptr) *anchor_ = nullptr;
    }

    std::shared_ptr<const std::vector<Handler>> handlers_;
    // Where this Action lives now, for its subscriptions; made by the first Subscribe.
    std::shared_ptr<Action*> anchor_;
};

} // namespace engine

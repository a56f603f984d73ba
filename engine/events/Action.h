#pragma once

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
template <class... Args>
class Action {
public:
    using Handler = Delegate<void(Args...)>;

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
    std::shared_ptr<const std::vector<Handler>> handlers_;
};

} // namespace engine

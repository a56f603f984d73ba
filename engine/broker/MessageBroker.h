#pragma once

#include "engine/broker/Subscription.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

template <class T>
class IPublisher {
public:
    virtual ~IPublisher() = default;
    // Delivers the message on the calling thread to every handler subscribed at this moment.
    // A handler's exception leaves Publish; the handlers after it are not called.
    virtual void Publish(const T& message) const = 0;
};

template <class T>
class ISubscriber {
public:
    using Handler = std::function<void(const T&)>;
    virtual ~ISubscriber() = default;
    // No buffering: messages published before the subscription never arrive.
    virtual Subscription Subscribe(Handler handler) = 0;
};

// Typed in-process publish/subscribe. Publishing takes a snapshot of the handler list, so it is
// safe to publish from a worker while the main thread subscribes, and to subscribe or unsubscribe
// from inside a handler: a handler removed before its turn in a running dispatch is not called,
// one added during a dispatch gets the next message.
template <class T>
class MessageBroker final : public IPublisher<T>, public ISubscriber<T> {
public:
    using Handler = typename ISubscriber<T>::Handler;

    MessageBroker() : core_(std::make_shared<Core>()) {}

    void Publish(const T& message) const override {
        std::shared_ptr<const EntryList> snapshot;
        {
            std::lock_guard lock(core_->mutex);
            snapshot = core_->entries;
        }
        for (const auto& entry : *snapshot) {
            if (entry->active.load(std::memory_order_acquire)) {
                entry->handler(message);
            }
        }
    }

    Subscription Subscribe(Handler handler) override {
        auto entry = std::make_shared<Entry>(std::move(handler));
        {
            std::lock_guard lock(core_->mutex);
            auto next = std::make_shared<EntryList>(*core_->entries);
            next->push_back(entry);
            core_->entries = std::move(next);
        }
        std::weak_ptr<Core> weakCore = core_;
        std::weak_ptr<Entry> weakEntry = entry;
        return Subscription([weakCore, weakEntry] {
            auto entry = weakEntry.lock();
            if (!entry) return;
            entry->active.store(false, std::memory_order_release);
            if (auto core = weakCore.lock()) core->Remove(entry);
        });
    }

    std::size_t HandlerCount() const {
        std::lock_guard lock(core_->mutex);
        return core_->entries->size();
    }

private:
    struct Entry {
        explicit Entry(Handler h) : handler(std::move(h)) {}
        Handler handler;
        std::atomic<bool> active{true};
    };
    using EntryList = std::vector<std::shared_ptr<Entry>>;

    struct Core {
        void Remove(const std::shared_ptr<Entry>& entry) {
            std::lock_guard lock(mutex);
            auto next = std::make_shared<EntryList>();
            next->reserve(entries->size());
            for (const auto& e : *entries) {
                if (e != entry) next->push_back(e);
            }
            entries = std::move(next);
        }
        mutable std::mutex mutex;
        std::shared_ptr<const EntryList> entries = std::make_shared<EntryList>();
    };

    std::shared_ptr<Core> core_;
};

} // namespace engine

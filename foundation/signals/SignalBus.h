#pragma once

#include "engine/broker/MessageBroker.h"
#include "engine/broker/Subscription.h"
#include "engine/collections/Dictionary.h"
#include "engine/core/Exceptions.h"
#include "engine/di/Deps.h"
#include "engine/events/Delegate.h"
#include "engine/types/TypeKey.h"
#include "foundation/di/IDependencyContainer.h"
#include "foundation/di/ILateDisposable.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace foundation {

// Typed signals between subsystems. Each signal type is declared once at registration
// (SignalBusInstaller::DeclareSignal), which registers its broker; the bus finds the broker
// through its scope's container on every call and caches nothing, so a signal declared in the
// project scope reaches the handlers subscribed through every scope's bus.
//
// The bus keeps each subscription it made, keyed by (signal type, handler), so that passing the
// handler again removes it and so that all of a scope's subscriptions end with the scope
// (LateDispose). A handler is an engine::Delegate: two delegates of the same method and target
// are one key. After LateDispose, Subscribe and the Unsubscribes do nothing; Fire still delivers.
//
// Delivery is synchronous on the firing thread; a handler's exception leaves Fire and the
// handlers after it miss that value. Subscribing and unsubscribing are main-thread only.
//
// SubscribeScoped is Subscribe handing back the ending: the handle unsubscribes when disposed or
// destroyed and does nothing once the subscription has ended otherwise (Unsubscribe, LateDispose,
// the bus gone), so a handler subscribed anew later is not touched by an old handle.
class SignalBus final : public ILateDisposable {
public:
    using Dependencies = engine::di::Deps<IDependencyContainer>;

    template <class T>
    using Callback = engine::Delegate<void(const T&)>;
    using Action = engine::Delegate<void()>;

    explicit SignalBus(std::shared_ptr<IDependencyContainer> container);
    ~SignalBus() override;
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    template <class T>
    void Fire(const T& signal) {
        FindBroker<engine::IPublisher<T>>()->Publish(signal);
    }
    // A default-constructed T, for signals without payload.
    template <class T>
    void Fire() {
        Fire<T>(T{});
    }

    template <class T>
    void Subscribe(const Callback<T>& callback) {
        SubscribeKeyed<T>(callback);
    }
    // The handler ignores the value; it is keyed by itself, so the same handler unsubscribes it.
    template <class T>
    void Subscribe(const Action& callback) {
        SubscribeKeyed<T>(callback);
    }

    template <class T>
    [[nodiscard]] engine::Subscription SubscribeScoped(const Callback<T>& callback) {
        return EndingOf<T, Callback<T>>(SubscribeKeyed<T>(callback));
    }
    template <class T>
    [[nodiscard]] engine::Subscription SubscribeScoped(const Action& callback) {
        return EndingOf<T, Action>(SubscribeKeyed<T>(callback));
    }

    template <class T>
    void Unsubscribe(const Callback<T>& callback) {
        UnsubscribeHandler<T>(callback);
    }
    template <class T>
    void Unsubscribe(const Action& callback) {
        UnsubscribeHandler<T>(callback);
    }

    // Like Unsubscribe, but false instead of an error when the handler is not subscribed; true on
    // a disposed bus.
    template <class T>
    bool TryUnsubscribe(const Callback<T>& callback) {
        if (isDisposed) return true;
        if (callback.IsEmpty()) throw engine::ArgumentNullException("callback");
        return Remove(MakeKey<T>(callback));
    }

    // Ends every subscription of this bus, in the order they were made (a freed slot is reused).
    void LateDispose() override;
    bool IsDisposed() const noexcept { return isDisposed; }

private:
    // (signal type, handler): the handler is compared as the delegate type it was passed as.
    struct Key {
        engine::TypeKey signal;
        engine::TypeKey handlerType;
        const void* handler = nullptr;          // a Delegate of handlerType
        std::shared_ptr<const void> owned;      // keeps `handler` alive in stored keys
        bool (*equals)(const void*, const void*) = nullptr;
        const void* target = nullptr;           // the delegate's target, for hashing
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept;
    };
    struct KeyEqual {
        bool operator()(const Key& a, const Key& b) const {
            return a.signal == b.signal && a.handlerType == b.handlerType && a.equals(a.handler, b.handler);
        }
    };

    template <class T, class D>
    static Key MakeKey(const D& callback) {
        return Key{engine::TypeKey::Of<T>(), engine::TypeKey::Of<D>(), &callback, nullptr,
                   [](const void* a, const void* b) { return *static_cast<const D*>(a) == *static_cast<const D*>(b); },
                   callback.Target()};
    }

    // "Void OnLevelStarted(LevelStartedSignal)": the handler's method as the original runtime
    // describes one, with registered short names.
    template <class T, class... P>
    static std::string Describe(const engine::Delegate<void(P...)>& callback) {
        std::string parameters;
        ((parameters += (parameters.empty() ? "" : ", ") + engine::TypeKey::Of<P>().Name()), ...);
        return engine::TypeKey::Of<T>().Name() + " - " + DescribeMethod(callback.Name(), parameters);
    }
    static std::string DescribeMethod(std::string_view name, std::string_view parameters);

    template <class B>
    std::shared_ptr<B> FindBroker() {
        std::shared_ptr<B> broker;
        if (!container->TryResolve(broker)) ThrowNotDeclared(SignalTypeOf<B>());
        return broker;
    }
    template <class B>
    struct SignalOf;
    template <class T>
    struct SignalOf<engine::IPublisher<T>> {
        using Type = T;
    };
    template <class T>
    struct SignalOf<engine::ISubscriber<T>> {
        using Type = T;
    };
    template <class B>
    static engine::TypeKey SignalTypeOf() {
        return engine::TypeKey::Of<typename SignalOf<B>::Type>();
    }
    [[noreturn]] static void ThrowNotDeclared(engine::TypeKey signal);

    // The stored copy of the delegate, or nothing on a disposed bus.
    template <class T, class D, class SubscribeFn>
    std::weak_ptr<const void> SubscribeHandler(const D& callback, SubscribeFn subscribe) {
        if (isDisposed) return {};
        if (callback.IsEmpty()) throw engine::ArgumentNullException("callback");
        if (subscriptions.Find(MakeKey<T>(callback)) != nullptr) {
            throw engine::ArgumentException(Describe<T>(callback) + " - Already subscribed");
        }
        engine::Subscription handle = subscribe();
        // The stored key owns a copy of the delegate it compares.
        auto owned = std::make_shared<const D>(callback);
        std::weak_ptr<const void> stored = owned;
        Key key = MakeKey<T>(*owned);
        key.owned = std::move(owned);
        Store(std::move(key), std::move(handle));
        return stored;
    }
    template <class T, class D>
    void UnsubscribeHandler(const D& callback) {
        if (isDisposed) return;
        if (callback.IsEmpty()) throw engine::ArgumentNullException("callback");
        if (!Remove(MakeKey<T>(callback))) throw engine::ArgumentException(Describe<T>(callback) + " - Not subscribed");
    }
    // The stored key owns the only strong reference to its delegate copy, so the weak one below
    // expires exactly when this subscription ends, however it ends.
    template <class T, class D>
    engine::Subscription EndingOf(std::weak_ptr<const void> owned) {
        if (owned.expired()) return {};
        return engine::Subscription([this, owned = std::move(owned)] {
            if (const auto alive = owned.lock()) Remove(MakeKey<T>(*static_cast<const D*>(alive.get())));
        });
    }
    template <class T>
    std::weak_ptr<const void> SubscribeKeyed(const Callback<T>& callback) {
        return SubscribeHandler<T>(callback, [&] { return FindBroker<engine::ISubscriber<T>>()->Subscribe(callback); });
    }
    template <class T>
    std::weak_ptr<const void> SubscribeKeyed(const Action& callback) {
        return SubscribeHandler<T>(callback, [&] {
            return FindBroker<engine::ISubscriber<T>>()->Subscribe([callback](const T&) { callback(); });
        });
    }
    void Store(Key key, engine::Subscription handle);
    bool Remove(const Key& key);

    const std::shared_ptr<IDependencyContainer> container;
    engine::Dictionary<Key, engine::Subscription, KeyHash, KeyEqual> subscriptions;
    bool isDisposed = false;
};

} // namespace foundation

#pragma once

#include "engine/broker/MessageBroker.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/Lifetime.h"

namespace foundation::SignalBusInstaller {

// Registers SignalBus, Scoped, under its interfaces and itself: every scope has its own bus.
void RegisterSignalBus(engine::di::ContainerBuilder& builder);

// Registers the broker of T (publisher and subscriber) as a Singleton of the builder's scope, so
// a signal declared in the project scope has one broker shared by every scope's bus. Declare each
// signal type once, before anything fires or subscribes it.
template <class T>
void DeclareSignal(engine::di::ContainerBuilder& builder) {
    builder.Register<engine::MessageBroker<T>>(engine::di::Lifetime::Singleton)
        .template As<engine::IPublisher<T>>()
        .template As<engine::ISubscriber<T>>();
}

} // namespace foundation::SignalBusInstaller

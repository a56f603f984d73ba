#pragma once

#include "engine/broker/MessageBroker.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/Lifetime.h"

#include <memory>

namespace foundation::SignalBusInstaller {

// Registers SignalBus, Scoped, under its interfaces and itself: every scope has its own bus.
void RegisterSignalBus(engine::di::ContainerBuilder& builder);

// Registers the broker of T (publisher and subscriber) as a Singleton of the builder's scope, so
// a signal declared in the project scope has one broker shared by every scope's bus. Declare each
// signal type once, before anything fires or subscribes it. The broker is a ready instance: finding
// it then touches nothing a resolution could be changing, so a worker thread may fire.
template <class T>
void DeclareSignal(engine::di::ContainerBuilder& builder) {
    builder.RegisterInstance(std::make_shared<engine::MessageBroker<T>>())
        .template As<engine::IPublisher<T>>()
        .template As<engine::ISubscriber<T>>();
}

} // namespace foundation::SignalBusInstaller
